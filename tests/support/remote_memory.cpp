#include "support/remote_memory.h"

namespace testing_support {
namespace {

HANDLE OpenWindowProcess(HWND window) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    return processId ? ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ, FALSE, processId) : nullptr;
}

} // namespace

RemoteMemory::RemoteMemory(HWND window, std::size_t size) : process_(OpenWindowProcess(window)), size_(size) {
    // Committed pages come zeroed: a structure the message reads starts out empty.
    if (process_)
        address_ = ::VirtualAllocEx(process_.Get(), nullptr, size, MEM_COMMIT, PAGE_READWRITE);
}

RemoteMemory::~RemoteMemory() {
    if (address_)
        ::VirtualFreeEx(process_.Get(), address_, 0, MEM_RELEASE);
}

std::string RemoteMemory::Read() const {
    std::string bytes(size_, '\0');
    SIZE_T read = 0;
    if (!address_ || !::ReadProcessMemory(process_.Get(), address_, bytes.data(), bytes.size(), &read))
        return {};
    bytes.resize(read);
    return bytes;
}

} // namespace testing_support
