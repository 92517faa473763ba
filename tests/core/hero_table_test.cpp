#include "core/hero_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace {

// The colour value a table text stands for.
Color ValueOf(std::string_view text) {
    if (text == "clBlack")
        return 0;
    EXPECT_EQ(text.size(), 9u) << text;
    EXPECT_EQ(text.front(), '$') << text;
    return static_cast<Color>(std::strtoul(std::string(text.substr(1)).c_str(), nullptr, 16));
}

Image Portrait(Color atProbe1, Color atProbe2) {
    Image portrait(101, 93, 0x00123456);
    portrait.SetPixel(ProbePoint1.x, ProbePoint1.y, atProbe1);
    portrait.SetPixel(ProbePoint2.x, ProbePoint2.y, atProbe2);
    return portrait;
}

TEST(HeroTable, ProbesAreThePortraitsTopRightAndBottomLeftPixels) {
    EXPECT_EQ(HeroCount, 36);
    EXPECT_EQ(ProbePoint1.x, 100);
    EXPECT_EQ(ProbePoint1.y, 0);
    EXPECT_EQ(ProbePoint2.x, 0);
    EXPECT_EQ(ProbePoint2.y, 92);
}

TEST(HeroTable, NamesAndColourPairsDifferAndEachTextIsItsValuesOwnText) {
    std::set<std::string_view> names;
    std::set<std::pair<std::string_view, std::string_view>> pairs;
    for (const THeroColors& row : HeroTable) {
        names.insert(row.Name);
        pairs.insert({row.Color1, row.Color2});
        EXPECT_EQ(ColorToString(ValueOf(row.Color1)), row.Color1) << row.Name;
        EXPECT_EQ(ColorToString(ValueOf(row.Color2)), row.Color2) << row.Name;
    }
    EXPECT_EQ(names.size(), HeroTable.size());
    EXPECT_EQ(pairs.size(), HeroTable.size());
}

TEST(HeroTable, NamesAreCodePage1251) {
    EXPECT_EQ(HeroTable[0].Name, "\xCB\xEE\xF0\xE4 \xD5\xE0\xE0\xF0\xF2"); // Лорд Хаарт
    EXPECT_EQ(HeroTable[35].Name, "\xC2\xE8\xF1\xEF\xE5\xF0");             // Виспер
    EXPECT_EQ(kUnknownHeroName, "\xEE\xF8\xE8\xE1\xEA\xE0");               // ошибка
}

TEST(RecognizeHero, EveryRowIsRecognisedFromItsTwoColours) {
    for (const THeroColors& row : HeroTable)
        EXPECT_EQ(RecognizeHero(Portrait(ValueOf(row.Color1), ValueOf(row.Color2))), row.Name) << row.Name;
}

TEST(RecognizeHero, OnlyThePairTellsAHero) {
    struct Case {
        Color probe1, probe2;
        std::string_view hero;
    };
    const Case cases[] = {
        {0x00640000, 0x002C2CC0, "Лорд Хаарт"},
        {0x00640000, 0x00080808, "Тиро"},
        {0x00640000, 0x00D4483C, "Эргон"},
        {0x00640000, 0x00080807, kUnknownHeroName},
        {0x00640000, 0x003C3414, kUnknownHeroName},
        {0x003C3414, 0x003C3414, "Тсабу"},
        {0x003C3414, 0x000084B8, "Фалагар"},
        {0x00000000, 0x00000048, "Крег Хаг"},
        {0x008C8448, 0x00000000, "Астра"},
        {0x00000048, 0x00000048, kUnknownHeroName},
        {0x00FFFFFF, 0x00FFFFFF, kUnknownHeroName},
        {0x00002C2C, 0x00640000, kUnknownHeroName}, // a pair swapped
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecognizeHero(Portrait(c.probe1, c.probe2)), c.hero)
            << std::hex << c.probe1 << " " << c.probe2;
}

TEST(RecognizeHero, APictureWithoutTheProbePixelsIsNoHero) {
    EXPECT_EQ(RecognizeHero(Image()), kUnknownHeroName);
    Image narrow(100, 93, 0); // (100, 0) lies outside; (0, 92) would match "Астра"'s second colour
    EXPECT_EQ(RecognizeHero(narrow), kUnknownHeroName);
}

} // namespace
