#include "win/file_copy.h"

#include "win/file_ops.h"
#include "win/handles.h"
#include "win/pending_file.h"
#include "win/system_error.h"

#include <stdexcept>
#include <vector>

namespace win {
namespace {

const char kReadError[] = "Stream read error";
const char kWriteError[] = "Stream write error";

// Shared read: the game may hold its save open for reading, but nobody may change it
// under the copy.
FileHandle OpenForReading(const std::string& path) {
    return FileHandle(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

std::runtime_error ErrorWithReason(const char* what, const std::string& path, DWORD code) {
    return std::runtime_error(std::string(what) + " \"" + path + "\". " + SystemErrorText(code));
}

// Copies the rest of the source into the pending file.
void CopyContents(HANDLE source, PendingFile& destination) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(source, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr))
            throw std::runtime_error(kReadError);
        if (read == 0)
            return;
        if (destination.Write(buffer.data(), read))
            throw std::runtime_error(kWriteError);
    }
}

} // namespace

void CopyFileWithTime(const std::string& source, const std::string& destination) {
    FileHandle input = OpenForReading(source);
    if (!input)
        throw std::runtime_error("Cannot open file " + source);
    ForceDirectories(FolderOf(destination));
    PendingFile output(destination);
    if (output.Create())
        throw std::runtime_error("Cannot create file " + destination);
    CopyContents(input.Get(), output);
    FILETIME lastWrite{};
    if (::GetFileTime(input.Get(), nullptr, nullptr, &lastWrite))
        output.SetLastWriteTime(lastWrite);
    if (output.Commit())
        throw std::runtime_error("Cannot create file " + destination);
}

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    PendingFile output(path);
    if (const DWORD error = output.Create())
        throw ErrorWithReason("Cannot create file", path, error);
    if (output.Write(bytes.data(), bytes.size()))
        throw std::runtime_error(kWriteError);
    if (const DWORD error = output.Commit())
        throw ErrorWithReason("Cannot create file", path, error);
}

void CopyFileBytes(const std::string& source, const std::string& destination) {
    FileHandle input = OpenForReading(source);
    if (!input)
        throw ErrorWithReason("Cannot open file", source, ::GetLastError());
    PendingFile output(destination);
    if (const DWORD error = output.Create())
        throw ErrorWithReason("Cannot create file", destination, error);
    CopyContents(input.Get(), output);
    if (const DWORD error = output.Commit())
        throw ErrorWithReason("Cannot create file", destination, error);
}

} // namespace win
