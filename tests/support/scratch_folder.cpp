#include "support/scratch_folder.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

std::atomic<unsigned> gSerial{0};

} // namespace

ScratchFolder::ScratchFolder() {
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    char name[64];
    std::snprintf(name, sizeof name, "zentrik-test-%lx-%lx-%x\\", ::GetCurrentProcessId(), ::GetTickCount(),
                  gSerial.fetch_add(1));
    path_ = std::string(temp) + name;
    EXPECT_TRUE(::CreateDirectoryA(path_.c_str(), nullptr)) << path_;
}

ScratchFolder::~ScratchFolder() {
    RemoveTree(path_.substr(0, path_.size() - 1));
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE file =
        ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    EXPECT_TRUE(::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    EXPECT_EQ(written, bytes.size());
    ::CloseHandle(file);
}

std::optional<std::string> ReadBytes(const std::string& path) {
    HANDLE file =
        ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    ::CloseHandle(file);
    return bytes;
}

std::set<std::string> EntryNames(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE search =
        ::FindFirstFileA((folder + (folder.empty() || folder.back() == '\\' ? "*" : "\\*")).c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::string name = data.cFileName;
        if (name != "." && name != "..")
            names.insert(name);
    } while (::FindNextFileA(search, &data));
    ::FindClose(search);
    return names;
}

void RemoveTree(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::DeleteFileA(path.c_str());
        return;
    }
    for (const std::string& name : EntryNames(path))
        RemoveTree(path + "\\" + name);
    ::RemoveDirectoryA(path.c_str());
}

} // namespace testing_support
