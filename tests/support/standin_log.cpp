#include "support/standin_log.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace testing_support {

std::ostream& operator<<(std::ostream& out, const LogLine& line) {
    return out << line.kind << ' ' << line.a << ' ' << line.b;
}

std::vector<LogLine> ReadLog(const std::string& path) {
    std::vector<LogLine> lines;
    std::istringstream text(ReadBytes(path).value_or(""));
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        LogLine entry;
        char kind[32] = {};
        unsigned vk = 0, scan = 0;
        if (std::sscanf(line.c_str(), "%lld %31s vk=%x scan=%x", &entry.ms, kind, &vk, &scan) == 4) {
            entry.a = static_cast<int>(vk);
            entry.b = static_cast<int>(scan);
        } else if (std::sscanf(line.c_str(), "%lld %31s x=%d y=%d", &entry.ms, kind, &entry.a, &entry.b) ==
                   4) {
        } else if (std::sscanf(line.c_str(), "%lld %31s %d", &entry.ms, kind, &entry.a) == 3) {
        } else {
            ADD_FAILURE() << "unreadable log line: " << line;
            continue;
        }
        entry.kind = kind;
        lines.push_back(entry);
    }
    return lines;
}

std::vector<LogLine> WaitForLog(const std::string& path, std::size_t count) {
    std::vector<LogLine> lines;
    for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < 5000; ::Sleep(20)) {
        lines = ReadLog(path);
        if (lines.size() >= count)
            break;
    }
    return lines;
}

std::vector<std::string> Notes(const std::string& path) {
    std::vector<std::string> notes;
    std::istringstream text(ReadBytes(path).value_or(""));
    std::string line;
    while (std::getline(text, line))
        if (!line.empty() && line[0] == '#')
            notes.push_back(line);
    return notes;
}

} // namespace testing_support
