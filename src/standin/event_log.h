#pragma once
// The stand-in's log of what it receives, one line per event, each line written through
// to the file at once so that a test can read it while the program runs. Lines end in LF:
//
//     <ms> KEYDOWN vk=4C scan=26       WM_KEYDOWN; also KEYUP, SYSKEYDOWN, SYSKEYUP
//     <ms> LBUTTONDOWN x=470 y=65      client point; also LBUTTONUP, RBUTTONDOWN, RBUTTONUP
//     <ms> ATTEMPT 3                   the key L began the third attempt (counting every L)
//     # <text>                         a note: a scenario line skipped, a file not read
//
// vk is the virtual key and scan the scan code (lParam bits 16 to 23), two or more upper-case
// hex digits; x and y are signed decimal. <ms> is QueryPerformanceCounter in milliseconds:
// one clock for the whole system, so another process can set its own readings beside it.

#include <windows.h>

#include <string>

namespace standin {

class EventLog {
public:
    EventLog() = default;
    explicit EventLog(const std::string& path); // no path: nothing is written
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog();

    void Key(UINT message, WPARAM virtualKey, LPARAM lParam);
    void Button(UINT message, LPARAM lParam);
    void Attempt(int number);
    void Note(const std::string& text);

    static long long NowMilliseconds();

private:
    void WriteLine(const std::string& line);

    HANDLE file_ = INVALID_HANDLE_VALUE;
};

} // namespace standin
