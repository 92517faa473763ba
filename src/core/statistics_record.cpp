#include "core/statistics_record.h"

#include "core/color_text.h"
#include "core/digit_recognizer.h"
#include "core/text_utils.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

struct HeroClass {
    std::string_view probeText;
    std::uint8_t ClassCounters::*counter; // null for the row that matches no class
    std::string_view classLabel;          // 12 characters
    std::string_view troop1Label;         // 10
    std::string_view troop2Label;         // 8
    std::string_view tag;                 // 9, right-aligned
};

constexpr std::array<HeroClass, 5> kClasses{{
    {"$002C9038", &ClassCounters::sorceress, "колдунья    ", "фея       ", "гном    ", "sorceress"},
    {"$00FC7060", &ClassCounters::barbarian, "варвар      ", "гоблин    ", "орк     ", "barbarian"},
    {"$00F06054", &ClassCounters::knight, "рыцарь      ", "крестьянин", "лучник  ", "   knight"},
    {"$00C4382C", &ClassCounters::warlock, "чернокнижник", "кентавр   ", "горгулья", "   wizard"},
    {"", nullptr, "ошибка      ", "ошибка    ", "ошибка  ", "    error"},
}};
constexpr std::size_t kNoClass = kClasses.size() - 1;

// Digit boxes, 1-based inclusive, in the order RecognizeDigit takes them.
constexpr int kDigitBottom = 90;
constexpr int kDigitTop = 83;
constexpr int kUnitsRight = 178;
constexpr int kUnitsLeft = 174;
constexpr int kTensRight = 173;
constexpr int kTensLeft = 169;
constexpr int kTensShiftAfterOne = 2; // a units digit 1 is narrow, so the tens sit further right
constexpr int kSecondRight = 261;
constexpr int kSecondLeft = 257;

} // namespace

TroopDigits ReadTroopDigits(const Image& picture) {
    TroopDigits digits;
    digits.units = RecognizeDigit(picture, kDigitBottom, kDigitTop, kUnitsRight, kUnitsLeft);
    const int shift = digits.units == 1 ? kTensShiftAfterOne : 0;
    digits.tens = RecognizeDigit(picture, kDigitBottom, kDigitTop, kTensRight + shift, kTensLeft + shift);
    digits.second = RecognizeDigit(picture, kDigitBottom, kDigitTop, kSecondRight, kSecondLeft);
    return digits;
}

std::string StatisticsRecord(const Image& picture, const std::string& fileName, ClassCounters& counters) {
    const TroopDigits digits = ReadTroopDigits(picture);

    const std::string probe = ColorToString(picture.Pixel(kClassProbeX, kClassProbeY));
    std::size_t row = kNoClass;
    for (std::size_t i = 0; i < kNoClass; ++i) {
        if (probe == kClasses[i].probeText) {
            ++(counters.*kClasses[i].counter);
            row = i;
        }
    }
    const HeroClass& heroClass = kClasses[row];
    const unsigned classCount = heroClass.counter ? counters.*heroClass.counter : 0u;

    std::string record;
    record += heroClass.classLabel;
    record += '\t';
    record += IfThenStr(digits.tens == 0, " ", "") + std::to_string(digits.tens * 10 + digits.units);
    record += '\t';
    record += heroClass.troop1Label;
    record += '\t';
    record += std::to_string(digits.second);
    record += '\t';
    record += heroClass.troop2Label;
    record += '\t';
    record += heroClass.tag;
    record += std::to_string(classCount);
    record += '\t';
    record += fileName;
    return record;
}
