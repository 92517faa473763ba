#include "support/troop_picture.h"

#include "core/bmp_writer.h"
#include "core/digit_glyphs.h"
#include "core/digit_recognizer.h"

#include <cstddef>
#include <vector>

namespace testing_support {
namespace {

constexpr int kDigitTopRow = 82;

void DrawDigit(Image& picture, int left, int digit) {
    const DigitGlyph& glyph = DigitGlyphFor(digit);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 5; ++column)
            if (glyph[static_cast<std::size_t>(row)][column] == '#')
                picture.SetPixel(left + column, kDigitTopRow + row, DigitColor);
}

} // namespace

Image TroopPicture(Color classColor, int firstCount, int secondCount) {
    Image picture(267, 93, 0x00303030);
    for (int y = 0; y < 93; ++y) {
        picture.SetPixel(101, y, Image::kWhite);
        picture.SetPixel(184, y, Image::kWhite);
    }
    picture.SetPixel(102, 0, classColor);
    const int units = firstCount % 10;
    const int tens = firstCount / 10;
    DrawDigit(picture, 173, units);
    if (tens != 0)
        DrawDigit(picture, units == 1 ? 170 : 168, tens);
    DrawDigit(picture, 256, secondCount);
    return picture;
}

std::string TroopPictureFile(Color classColor, int firstCount, int secondCount) {
    const std::vector<std::uint8_t> bytes = EncodeBmp(TroopPicture(classColor, firstCount, secondCount));
    return std::string(bytes.begin(), bytes.end());
}

} // namespace testing_support
