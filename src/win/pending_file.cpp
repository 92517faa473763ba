#include "win/pending_file.h"

#include "win/file_ops.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace win {
namespace {

std::atomic<unsigned> gSerial{0};

// Not ending in a name that a save search or the statistics command looks for.
std::string TemporaryNameBeside(const std::string& destination) {
    char name[40];
    std::snprintf(name, sizeof name, "~zk%lx-%x.tmp", ::GetCurrentProcessId(), gSerial.fetch_add(1));
    return FolderOf(destination) + name;
}

} // namespace

PendingFile::PendingFile(std::string destination) : destination_(std::move(destination)) {}

PendingFile::~PendingFile() {
    file_.Reset();
    if (!temporary_.empty() && !committed_)
        ::DeleteFileA(temporary_.c_str());
}

DWORD PendingFile::Create() {
    for (int tries = 0; tries < 100; ++tries) {
        std::string name = TemporaryNameBeside(destination_);
        file_.Reset(::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
        if (file_) {
            temporary_ = std::move(name);
            return 0;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return error;
    }
    return ERROR_FILE_EXISTS;
}

DWORD PendingFile::Write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const DWORD chunk = size > 0x100000 ? 0x100000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(file_.Get(), bytes, chunk, &written, nullptr))
            return ::GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;
        bytes += written;
        size -= written;
    }
    return 0;
}

DWORD PendingFile::SetLastWriteTime(const FILETIME& time) {
    return ::SetFileTime(file_.Get(), nullptr, nullptr, &time) ? 0 : ::GetLastError();
}

DWORD PendingFile::Commit() {
    file_.Reset();
    // Windows' MoveFileExA refuses to replace a read-only file, Wine's does not: refuse on both.
    const DWORD attributes = ::GetFileAttributesA(destination_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return ERROR_ACCESS_DENIED;
    if (!::MoveFileExA(temporary_.c_str(), destination_.c_str(), MOVEFILE_REPLACE_EXISTING))
        return ::GetLastError();
    committed_ = true;
    return 0;
}

} // namespace win
