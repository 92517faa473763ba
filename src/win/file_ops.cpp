#include "win/file_ops.h"

#include <windows.h>

namespace win {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

bool FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void ForceDirectories(const std::string& path) {
    std::string folder = path;
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.pop_back();
    // A drive ("C:") or nothing left: no folder to make here.
    if (folder.empty() || folder.back() == ':' || DirectoryExists(folder))
        return;
    const std::string parent = FolderOf(folder);
    if (!parent.empty() && parent.size() < folder.size())
        ForceDirectories(parent);
    ::CreateDirectoryA(folder.c_str(), nullptr);
}

void DeleteFileQuietly(const std::string& path) {
    ::DeleteFileA(path.c_str());
}

std::string FolderOf(const std::string& path) {
    const std::size_t last = path.find_last_of("\\/:");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

} // namespace win
