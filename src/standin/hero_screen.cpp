#include "standin/hero_screen.h"

#include "core/digit_glyphs.h"

namespace standin {
namespace {

// The portrait: top right and bottom left pixels of its 101 × 93 rectangle.
constexpr int kPortraitWidth = 100, kPortraitHeight = 92;
struct Corner {
    int x, y;
};
constexpr Corner kPortraits[] = {
    {53, 151},  // the hero clicked before the capture
    {212, 146}, // left hero, right button held
    {335, 146}, // right hero, right button held
};

constexpr int kClassX = 160, kClassY = 250;

// Troop counts: the first count right-aligned ending at column 235, its tens glyph two
// columns further right when the units digit is a 1 (a narrow glyph); the second count
// a single digit.
constexpr int kDigitTop = 332;
constexpr int kUnitsLeft = 231, kTensLeft = 226, kTensBesideOneLeft = 228;
constexpr int kSecondCountLeft = 319;

void AddGlyph(std::vector<WindowPixel>& pixels, int digit, int left) {
    const DigitGlyph& glyph = DigitGlyphFor(digit);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 5; ++column)
            if (glyph[row][column] == '#')
                pixels.push_back({left + column, kDigitTop + row, kDigitColor});
}

} // namespace

std::vector<WindowPixel> HeroScreenPixels(const HeroScreen& screen) {
    std::vector<WindowPixel> pixels;
    for (const Corner& portrait : kPortraits) {
        pixels.push_back({portrait.x + kPortraitWidth, portrait.y, screen.color1});
        pixels.push_back({portrait.x, portrait.y + kPortraitHeight, screen.color2});
    }
    pixels.push_back({kClassX, kClassY, screen.classColor});

    const int units = screen.count1 % 10, tens = screen.count1 / 10;
    AddGlyph(pixels, units, kUnitsLeft);
    if (tens > 0)
        AddGlyph(pixels, tens, units == 1 ? kTensBesideOneLeft : kTensLeft);
    AddGlyph(pixels, screen.count2, kSecondCountLeft);
    return pixels;
}

} // namespace standin
