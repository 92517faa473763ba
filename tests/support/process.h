#pragma once
// Programs that a test starts, and the windows it waits for.

#include <windows.h>

#include <string>

namespace testing_support {

// The folder of the running test program, with a final backslash: the build's bin folder,
// where Zentrik.exe and the stand-in game lie too.
std::string ProgramFolder();

// A process started with CreateProcessA and ended by its id when the object goes, unless
// it has ended by itself.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& commandLine, const std::string& workingFolder = "");
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    DWORD Id() const { return info_.dwProcessId; }
    HANDLE Handle() const { return info_.hProcess; }
    bool Started() const { return info_.hProcess != nullptr; }
    // True when the process ended within the time.
    bool WaitForExit(DWORD milliseconds) const;
    void Terminate();

private:
    PROCESS_INFORMATION info_{};
};

// The first visible top-level window of the process with that class (any when null) and
// caption (any when null); nullptr when none appears within the time.
HWND WaitForWindow(DWORD processId, const char* className, const char* caption, DWORD milliseconds);

} // namespace testing_support
