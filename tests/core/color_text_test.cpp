#include "core/color_text.h"

#include <gtest/gtest.h>

namespace {

struct NamedColor {
    Color value;
    const char* text;
};

const NamedColor kStandardColors[] = {
    {0x00000000, "clBlack"},  {0x00000080, "clMaroon"},  {0x00008000, "clGreen"},      {0x00008080, "clOlive"},
    {0x00800000, "clNavy"},   {0x00800080, "clPurple"},  {0x00808000, "clTeal"},       {0x00808080, "clGray"},
    {0x00C0C0C0, "clSilver"}, {0x000000FF, "clRed"},     {0x0000FF00, "clLime"},       {0x0000FFFF, "clYellow"},
    {0x00FF0000, "clBlue"},   {0x00FF00FF, "clFuchsia"}, {0x00FFFF00, "clAqua"},       {0x00FFFFFF, "clWhite"},
    {0x00C0DCC0, "clMoneyGreen"}, {0x00F0CAA6, "clSkyBlue"}, {0x00F0FBFF, "clCream"}, {0x00A4A0A0, "clMedGray"},
};

TEST(ColorToString, NamesTheTwentyStandardColours) {
    for (const auto& c : kStandardColors)
        EXPECT_EQ(ColorToString(c.value), c.text);
}

TEST(ColorToString, WritesOtherValuesAsUpperCaseHexBlueFirst) {
    EXPECT_EQ(ColorToString(0x00FCFCFC), "$00FCFCFC");
    EXPECT_EQ(ColorToString(0x002C9038), "$002C9038"); // red 0x38, green 0x90, blue 0x2C
    EXPECT_EQ(ColorToString(0x00000048), "$00000048");
    EXPECT_EQ(ColorToString(0x00000001), "$00000001");
    EXPECT_EQ(ColorToString(0x00FFFFFE), "$00FFFFFE");
    EXPECT_EQ(ColorToString(0xFF000000), "$FF000000"); // a high byte is never a standard name
}

} // namespace
