#pragma once
// Memory inside the process that owns a window, for the control messages that answer through
// a pointer: the pointer must be valid in that process, and the answer is read back from there.

#include "win/handles.h"

#include <windows.h>

#include <cstddef>
#include <string>

namespace testing_support {

class RemoteMemory {
public:
    // `size` bytes, all zero, in the process of `window`; empty when that could not be had.
    RemoteMemory(HWND window, std::size_t size);
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;
    ~RemoteMemory();

    explicit operator bool() const { return address_ != nullptr; }
    // The address to pass in a message, valid only in the window's process.
    LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }
    // All of the memory as it is now; empty when it could not be read.
    std::string Read() const;

private:
    win::KernelHandle process_;
    void* address_ = nullptr;
    std::size_t size_;
};

} // namespace testing_support
