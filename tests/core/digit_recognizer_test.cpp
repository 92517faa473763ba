#include "core/digit_recognizer.h"

#include "core/digit_glyphs.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Rows = std::array<const char*, 8>;

// Draws a 5 x 8 box whose top left pixel is (x0, y0): '#' in DigitColor, '.' left alone.
void Draw(Image& picture, int x0, int y0, const Rows& rows, Color lit = DigitColor) {
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 5; ++column)
            if (rows[static_cast<std::size_t>(row)][column] == '#')
                picture.SetPixel(x0 + column, y0 + row, lit);
}

// The box the statistics read for a units digit: pixels x 173..177, y 82..89.
int ReadUnitsBox(const Image& picture) {
    return RecognizeDigit(picture, 90, 83, 178, 174);
}

Image WithBox(const Rows& rows) {
    Image picture(267, 93, 0x00202020);
    Draw(picture, 173, 82, rows);
    return picture;
}

TEST(RecognizeDigit, ReadsEveryGlyphOfTheGame) {
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(ReadUnitsBox(WithBox(DigitGlyphFor(digit))), digit) << digit;
        Image small(5, 8, 0);
        Draw(small, 0, 0, DigitGlyphFor(digit));
        EXPECT_EQ(RecognizeDigit(small, 8, 1, 5, 1), digit) << digit << " at the picture's corner";
    }
}

TEST(RecognizeDigit, TheTestsRunInTheirOrder) {
    struct Case {
        const char* name;
        Rows rows;
        int digit;
    };
    // clang-format off
    const Case cases[] = {
        {"no lit pixel", {".....", ".....", ".....", ".....", ".....", ".....", ".....", "....."}, 0},
        {"all lit", {"#####", "#####", "#####", "#####", "#####", "#####", "#####", "#####"}, 0},
        {"right column 8, not 7", {"....#", "....#", "....#", "....#", "....#", "....#", "....#", "....#"}, 0},
        {"right column 7, box 11", {"....#", "....#", "....#", "....#", "....#", "....#", "....#", "####."}, 1},
        {"right column 7, box 12", {"#...#", "....#", "....#", "....#", "....#", "....#", "....#", "####."}, 1},
        {"box 11, right column 3", {"....#", "....#", "....#", "####.", "####.", ".....", ".....", "....."}, 7},
        {"box 12, bottom 1, right column 3", {"....#", "....#", "....#", "####.", "####.", ".....", ".....", "#...."}, 4},
        {"box 12, bottom 2", {"#####", "#####", ".....", ".....", ".....", ".....", ".....", "##..."}, 3},
        {"box 12, bottom 4", {"####.", "####.", ".....", ".....", ".....", ".....", ".....", "####."}, 2},
        {"box 12, bottom 3, right column 3", {"....#", "....#", "....#", "####.", "##...", ".....", ".....", "###.."}, 6},
        {"box 12, bottom 0, no other test", {"#.##.", "#.##.", "#.##.", "#.##.", ".....", ".....", ".....", "....."}, 0},
        {"box 14, second row 4, right column 3", {"....#", "####.", "....#", "....#", "####.", "###..", ".....", "....."}, 5},
        {"box 14, second row 3, second column 3", {"#####", "###..", "#.#.#", ".#...", "#.#..", ".....", ".....", "....."}, 9},
        {"box 14, four in row 1, three in row 2", {"####.", "###..", "#....", "#....", "#....", "#....", "#....", "#...#"}, 0},
        {"box 14, three in row 1, four in row 2", {"###..", "####.", "#....", "#....", "#....", "#....", "#....", "#...#"}, 5},
        {"right column 3 and second column 3", {".#..#", ".#..#", ".#..#", ".....", ".....", ".....", ".....", "....."}, 6},
        {"second column 4", {".#...", ".#...", ".#...", ".#...", ".....", ".....", ".....", "....."}, 8},
        {"first column only", {"#....", "#....", "#....", "#....", ".....", ".....", ".....", "....."}, 0},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ReadUnitsBox(WithBox(c.rows)), c.digit) << c.name;
}

TEST(RecognizeDigit, OnlyTheExactDigitColourIsLit) {
    const DigitGlyph& one = DigitGlyphFor(1);
    for (Color nearly : {0x00FBFCFCu, 0x00FCFBFCu, 0x00FCFCFBu, 0x00FDFCFCu, 0x01FCFCFCu, 0x00FFFFFFu}) {
        Image picture = WithBox(one);
        picture.SetPixel(177, 84, nearly); // one pixel of the right column
        EXPECT_EQ(ReadUnitsBox(picture), 0) << std::hex << nearly;
    }
    Image picture(267, 93, 0x00202020);
    Draw(picture, 173, 82, one, 0x00FCFCFB); // red 252, green 252, blue 251
    EXPECT_EQ(ReadUnitsBox(picture), 0);
}

TEST(RecognizeDigit, PixelsOutsideThePictureAreNotLit) {
    EXPECT_EQ(ReadUnitsBox(Image(101, 93, DigitColor)), 0); // the box lies wholly outside
    Image picture(178, 93, 0);
    Draw(picture, 173, 82, DigitGlyphFor(1));
    EXPECT_EQ(ReadUnitsBox(picture), 1);
    picture.Resize(177, 93); // the right column falls outside
    EXPECT_EQ(ReadUnitsBox(picture), 0);
    // Rows above the top: of the 40 pixels only the 3 rows inside are lit, so the right
    // column counts 3.
    EXPECT_EQ(RecognizeDigit(Image(5, 8, DigitColor), 3, -4, 5, 1), 6);
}

TEST(RecognizeDigit, BoundsAreOneBasedInclusiveBottomFirst) {
    Image picture(40, 30, 0);
    Draw(picture, 10, 20, DigitGlyphFor(4)); // pixels x 10..14, y 20..27
    EXPECT_EQ(RecognizeDigit(picture, 28, 21, 15, 11), 4);
    EXPECT_NE(RecognizeDigit(picture, 27, 20, 14, 10), 4);
}

} // namespace
