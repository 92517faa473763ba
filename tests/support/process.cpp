#include "support/process.h"

#include <vector>

namespace testing_support {

std::string ProgramFolder() {
    char path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

ChildProcess::ChildProcess(const std::string& commandLine, const std::string& workingFolder) {
    STARTUPINFOA startup{sizeof startup};
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &info_))
        info_ = {};
}

ChildProcess::~ChildProcess() {
    Terminate();
    if (info_.hThread)
        ::CloseHandle(info_.hThread);
    if (info_.hProcess)
        ::CloseHandle(info_.hProcess);
}

bool ChildProcess::WaitForExit(DWORD milliseconds) const {
    return info_.hProcess && ::WaitForSingleObject(info_.hProcess, milliseconds) == WAIT_OBJECT_0;
}

void ChildProcess::Terminate() {
    if (info_.hProcess && !WaitForExit(0)) {
        ::TerminateProcess(info_.hProcess, 1);
        ::WaitForSingleObject(info_.hProcess, 5000);
    }
}

namespace {

struct WindowSearch {
    DWORD processId;
    const char* className;
    const char* caption;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId || !::IsWindowVisible(window))
        return TRUE;
    char text[256];
    if (search.className && (!::GetClassNameA(window, text, sizeof text) || lstrcmpA(text, search.className) != 0))
        return TRUE;
    if (search.caption && (::GetWindowTextA(window, text, sizeof text), lstrcmpA(text, search.caption) != 0))
        return TRUE;
    search.found = window;
    return FALSE;
}

} // namespace

HWND WaitForWindow(DWORD processId, const char* className, const char* caption, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    do {
        WindowSearch search{processId, className, caption, nullptr};
        ::EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        ::Sleep(50);
    } while (::GetTickCount() - start < milliseconds);
    return nullptr;
}

} // namespace testing_support
