#include "core/statistics_record.h"

#include "core/digit_glyphs.h"
#include "core/digit_recognizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr Color kSorceress = 0x002C9038;
constexpr Color kBarbarian = 0x00FC7060;
constexpr Color kKnight = 0x00F06054;
constexpr Color kWarlock = 0x00C4382C;
constexpr Color kNoClass = 0x00123456;

void DrawDigit(Image& picture, int x0, int digit) {
    const DigitGlyph& glyph = DigitGlyphFor(digit);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 5; ++column)
            if (glyph[static_cast<std::size_t>(row)][column] == '#')
                picture.SetPixel(x0 + column, 82 + row, DigitColor);
}

// A mode-0 picture as the game shows it: the class colour at the first troop slot's corner,
// the first count right-aligned in that slot (tens two columns further right after a narrow
// 1), the second count in the second slot. A tens digit of 0 is not drawn.
Image Capture(Color classColor, int firstCount, int secondCount) {
    Image picture(267, 93, 0x00303030);
    picture.SetPixel(102, 0, classColor);
    const int units = firstCount % 10, tens = firstCount / 10;
    DrawDigit(picture, 173, units);
    if (tens != 0)
        DrawDigit(picture, units == 1 ? 170 : 168, tens);
    DrawDigit(picture, 256, secondCount);
    return picture;
}

std::vector<std::string> Fields(const std::string& record) {
    std::vector<std::string> fields(1);
    for (char c : record) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

TEST(StatisticsRecord, TheSecondBarbarianPicture) {
    ClassCounters counters;
    StatisticsRecord(Capture(kBarbarian, 3, 2), "Гем.bmp", counters);
    EXPECT_EQ(StatisticsRecord(Capture(kBarbarian, 15, 4), "Сундакс.bmp", counters),
              "варвар      \t15\tгоблин    \t4\tорк     \tbarbarian2\tСундакс.bmp");
    EXPECT_EQ(counters.barbarian, 2);
    EXPECT_EQ(counters.sorceress + counters.knight + counters.warlock, 0);
}

TEST(StatisticsRecord, APictureOfNoClassAfterOthers) {
    ClassCounters counters;
    StatisticsRecord(Capture(kKnight, 20, 1), "Сандро.bmp", counters);
    EXPECT_EQ(StatisticsRecord(Capture(kNoClass, 7, 0), "ошибка.bmp", counters),
              "ошибка      \t 7\tошибка    \t0\tошибка  \t    error0\tошибка.bmp");
    EXPECT_EQ(counters.knight, 1);
}

TEST(StatisticsRecord, TheThirdKnightPicture) {
    ClassCounters counters;
    StatisticsRecord(Capture(kKnight, 11, 9), "Лорд Хаарт.bmp", counters);
    StatisticsRecord(Capture(kWarlock, 50, 5), "Сандро.bmp", counters);
    StatisticsRecord(Capture(kKnight, 8, 3), "Тиро.bmp", counters);
    EXPECT_EQ(StatisticsRecord(Capture(kKnight, 42, 6), "Эргон.bmp", counters),
              "рыцарь      \t42\tкрестьянин\t6\tлучник  \t   knight3\tЭргон.bmp");
}

TEST(StatisticsRecord, EveryClassHasItsLabelsAndTag) {
    struct Case {
        Color probe;
        const char* record;
    };
    const Case cases[] = {
        {kSorceress, "колдунья    \t31\tфея       \t2\tгном    \tsorceress1\tx.bmp"},
        {kBarbarian, "варвар      \t31\tгоблин    \t2\tорк     \tbarbarian1\tx.bmp"},
        {kKnight, "рыцарь      \t31\tкрестьянин\t2\tлучник  \t   knight1\tx.bmp"},
        {kWarlock, "чернокнижник\t31\tкентавр   \t2\tгоргулья\t   wizard1\tx.bmp"},
        {kNoClass, "ошибка      \t31\tошибка    \t2\tошибка  \t    error0\tx.bmp"},
        {Image::kWhite, "ошибка      \t31\tошибка    \t2\tошибка  \t    error0\tx.bmp"},
    };
    for (const Case& c : cases) {
        ClassCounters counters;
        const std::string record = StatisticsRecord(Capture(c.probe, 31, 2), "x.bmp", counters);
        EXPECT_EQ(record, c.record);
        const std::vector<std::string> fields = Fields(record);
        ASSERT_EQ(fields.size(), 7u) << record;
        EXPECT_EQ(fields[0].size(), 12u);
        EXPECT_EQ(fields[2].size(), 10u);
        EXPECT_EQ(fields[4].size(), 8u);
        EXPECT_EQ(fields[5].size(), 10u);
    }
    EXPECT_EQ(std::string("колдунья"), "\xEA\xEE\xEB\xE4\xF3\xED\xFC\xFF"); // code page 1251
}

TEST(StatisticsRecord, TheFirstCountHasASpaceOnlyWithoutTens) {
    struct Case {
        int count;
        const char* field;
    };
    const Case cases[] = {
        {0, " 0"},  {7, " 7"},  {1, " 1"},  {10, "10"}, {11, "11"}, {15, "15"},
        {21, "21"}, {41, "41"}, {71, "71"}, {91, "91"}, {20, "20"}, {99, "99"},
    };
    for (const Case& c : cases) {
        ClassCounters counters;
        EXPECT_EQ(Fields(StatisticsRecord(Capture(kSorceress, c.count, 0), "a.bmp", counters))[1], c.field)
            << c.count;
    }
}

TEST(StatisticsRecord, ADrawnTensZeroReadsLikeNone) {
    Image picture = Capture(kSorceress, 7, 0);
    DrawDigit(picture, 168, 0);
    ClassCounters counters;
    EXPECT_EQ(Fields(StatisticsRecord(picture, "a.bmp", counters))[1], " 7");
}

TEST(StatisticsRecord, APictureSmallerThanThePositionsReadIsNoClassAndZero) {
    ClassCounters counters;
    counters.barbarian = 4;
    EXPECT_EQ(StatisticsRecord(Image(101, 93, kBarbarian), "Луна.bmp", counters),
              "ошибка      \t 0\tошибка    \t0\tошибка  \t    error0\tЛуна.bmp");
    EXPECT_EQ(counters.barbarian, 4);
}

TEST(StatisticsRecord, ClassCountersWrapAfter255) {
    ClassCounters counters;
    counters.warlock = 255;
    EXPECT_EQ(Fields(StatisticsRecord(Capture(kWarlock, 1, 1), "a.bmp", counters))[5], "   wizard0");
    EXPECT_EQ(Fields(StatisticsRecord(Capture(kWarlock, 1, 1), "a.bmp", counters))[5], "   wizard1");
}

TEST(ReadTroopDigits, ReadsEveryCountTheGameDraws) {
    for (int first = 0; first <= 99; ++first) {
        const int second = (first * 7) % 10;
        const TroopDigits digits = ReadTroopDigits(Capture(kNoClass, first, second));
        EXPECT_EQ(digits.tens * 10 + digits.units, first);
        EXPECT_EQ(digits.second, second) << first;
    }
}

TEST(ReadTroopDigits, ReadsTheThreeBoxes) {
    const TroopDigits digits = ReadTroopDigits(Capture(kNoClass, 61, 8));
    EXPECT_EQ(digits.tens, 6);
    EXPECT_EQ(digits.units, 1);
    EXPECT_EQ(digits.second, 8);
}

} // namespace
