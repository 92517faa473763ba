#include "standin/scenario.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace standin {
namespace {

std::optional<long> ParseNumber(const std::string& text, int base, long max) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || value < 0 || value > max)
        return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(const std::string& text) {
    std::string digits;
    if (text.starts_with("$"))
        digits = text.substr(1);
    else if (text.starts_with("0x") || text.starts_with("0X"))
        digits = text.substr(2);
    else
        return std::nullopt;
    if (digits.size() > 8)
        return std::nullopt;
    const auto value = ParseNumber(digits, 16, 0x00FFFFFF);
    if (!value)
        return std::nullopt;
    return static_cast<Color>(*value);
}

std::optional<HeroScreen> ParseLine(const std::string& line) {
    std::istringstream fields(line);
    std::string color1, color2, classColor, count1, count2, extra;
    if (!(fields >> color1 >> color2 >> classColor >> count1 >> count2) || (fields >> extra))
        return std::nullopt;
    const auto c1 = ParseColor(color1), c2 = ParseColor(color2), cc = ParseColor(classColor);
    const auto n1 = ParseNumber(count1, 10, 99), n2 = ParseNumber(count2, 10, 9);
    if (!c1 || !c2 || !cc || !n1 || !n2)
        return std::nullopt;
    return HeroScreen{*c1, *c2, *cc, static_cast<int>(*n1), static_cast<int>(*n2)};
}

} // namespace

Scenario ParseScenario(const std::string& text) {
    Scenario scenario;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        if (const auto screen = ParseLine(line))
            scenario.attempts.push_back(*screen);
        else
            scenario.notes.push_back("scenario line " + std::to_string(number) + " skipped: " + line);
    }
    return scenario;
}

Scenario ReadScenario(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Scenario none;
        none.notes.push_back("scenario cannot be read: " + path);
        return none;
    }
    return ParseScenario(std::string(std::istreambuf_iterator<char>(file), {}));
}

} // namespace standin
