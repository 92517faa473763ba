#include "win/text_file.h"

#include "win/handles.h"
#include "win/system_error.h"

#include <stdexcept>

namespace win {
namespace {

std::runtime_error Failure(const char* what, const std::string& path) {
    const DWORD error = ::GetLastError();
    return std::runtime_error(std::string(what) + " \"" + path + "\". " + SystemErrorText(error));
}

// Others may read the file meanwhile, nobody may write it. A read-only file is refused
// before anything is written: Windows refuses it itself, Wine run by root does not.
FileHandle OpenForWriting(const std::string& path, DWORD disposition) {
    FileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    FILE_BASIC_INFO information{}; // cheaper than GetFileInformationByHandle under Wine
    if (file && ::GetFileInformationByHandleEx(file.Get(), FileBasicInfo, &information, sizeof information) &&
        (information.FileAttributes & FILE_ATTRIBUTE_READONLY)) {
        file.Reset();
        ::SetLastError(ERROR_ACCESS_DENIED);
    }
    return file;
}

void WriteAll(HANDLE file, const std::string& path, std::string_view text) {
    while (!text.empty()) {
        DWORD written = 0;
        if (!::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
            throw Failure("Cannot write file", path);
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            throw Failure("Cannot write file", path);
        }
        text.remove_prefix(written);
    }
}

} // namespace

void RewriteTextFile(const std::string& path, std::string_view text) {
    // Opened and cut rather than CREATE_ALWAYS, which refuses to replace a hidden file.
    FileHandle file = OpenForWriting(path, OPEN_ALWAYS);
    if (!file || !::SetEndOfFile(file.Get()))
        throw Failure("Cannot create file", path);
    WriteAll(file.Get(), path, text);
}

void AppendTextFile(const std::string& path, std::string_view text) {
    FileHandle file = OpenForWriting(path, OPEN_EXISTING);
    if (!file)
        throw Failure("Cannot open file", path);
    LARGE_INTEGER end{};
    if (!::SetFilePointerEx(file.Get(), end, nullptr, FILE_END))
        throw Failure("Cannot write file", path);
    WriteAll(file.Get(), path, text);
}

} // namespace win
