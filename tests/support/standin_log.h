#pragma once
// Reading the stand-in game's event log (src/standin/event_log.h) while the game runs.

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// One event of the log. Two lines are equal when they are the same event, whatever their time.
struct LogLine {
    long long ms = 0;
    std::string kind; // KEYDOWN, KEYUP, SYSKEYDOWN, SYSKEYUP, LBUTTONDOWN, ..., ATTEMPT
    int a = 0, b = 0; // vk and scan, x and y, or the attempt's number
    bool operator==(const LogLine& other) const { return kind == other.kind && a == other.a && b == other.b; }
};

std::ostream& operator<<(std::ostream& out, const LogLine& line);

// The events logged so far; a line that fits no form is a test failure.
std::vector<LogLine> ReadLog(const std::string& path);
// Reads the log again until it holds at least `count` events or 5 s have passed.
std::vector<LogLine> WaitForLog(const std::string& path, std::size_t count);
// The log's notes: the lines starting with '#'.
std::vector<std::string> Notes(const std::string& path);

} // namespace testing_support
