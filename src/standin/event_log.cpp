#include "standin/event_log.h"

#include <cstdio>

namespace standin {
namespace {

const char* KindOf(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
        return "KEYDOWN";
    case WM_KEYUP:
        return "KEYUP";
    case WM_SYSKEYDOWN:
        return "SYSKEYDOWN";
    case WM_SYSKEYUP:
        return "SYSKEYUP";
    case WM_LBUTTONDOWN:
        return "LBUTTONDOWN";
    case WM_LBUTTONUP:
        return "LBUTTONUP";
    case WM_RBUTTONDOWN:
        return "RBUTTONDOWN";
    case WM_RBUTTONUP:
        return "RBUTTONUP";
    default:
        return "OTHER";
    }
}

} // namespace

EventLog::EventLog(const std::string& path) {
    if (!path.empty())
        file_ =
            ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

EventLog::~EventLog() {
    if (file_ != INVALID_HANDLE_VALUE)
        ::CloseHandle(file_);
}

long long EventLog::NowMilliseconds() {
    LARGE_INTEGER counter{}, frequency{};
    ::QueryPerformanceCounter(&counter);
    ::QueryPerformanceFrequency(&frequency);
    if (frequency.QuadPart == 0)
        return 0;
    return counter.QuadPart / frequency.QuadPart * 1000 +
           counter.QuadPart % frequency.QuadPart * 1000 / frequency.QuadPart;
}

void EventLog::Key(UINT message, WPARAM virtualKey, LPARAM lParam) {
    char line[96];
    std::snprintf(line, sizeof line, "%lld %s vk=%02X scan=%02X", NowMilliseconds(), KindOf(message),
                  static_cast<unsigned>(virtualKey), static_cast<unsigned>((lParam >> 16) & 0xFF));
    WriteLine(line);
}

void EventLog::Button(UINT message, LPARAM lParam) {
    char line[96];
    std::snprintf(line, sizeof line, "%lld %s x=%d y=%d", NowMilliseconds(), KindOf(message),
                  static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    WriteLine(line);
}

void EventLog::Attempt(int number) {
    WriteLine(std::to_string(NowMilliseconds()) + " ATTEMPT " + std::to_string(number));
}

void EventLog::Note(const std::string& text) {
    WriteLine("# " + text);
}

void EventLog::WriteLine(const std::string& line) {
    if (file_ == INVALID_HANDLE_VALUE)
        return;
    const std::string text = line + "\n";
    DWORD written = 0;
    ::WriteFile(file_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

} // namespace standin
