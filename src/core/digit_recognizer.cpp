#include "core/digit_recognizer.h"

namespace {

struct BoxCounts {
    int rightColumn = 0;
    int box = 0;
    int bottomRow = 0;
    int secondRow = 0;
    int secondColumn = 0;
};

} // namespace

int RecognizeDigit(const Image& Bitmap, int Bottom, int Top, int Right, int Left) {
    // In 0-based pixels the box is x Left-1..Right-1, y Top-1..Bottom-1; so its second
    // column is x = Left and its second row y = Top. A read outside the picture gives
    // Image::kNoPixel, never DigitColor.
    BoxCounts counts;
    for (int y = Top - 1; y <= Bottom - 1; ++y) {
        for (int x = Left - 1; x <= Right - 1; ++x) {
            if (Bitmap.Pixel(x, y) != DigitColor)
                continue;
            ++counts.box;
            counts.rightColumn += x == Right - 1;
            counts.secondColumn += x == Left;
            counts.bottomRow += y == Bottom - 1;
            counts.secondRow += y == Top;
        }
    }

    if (counts.rightColumn == 7)
        return 1;
    if (counts.box == 11)
        return 7;
    if (counts.box == 12 && counts.bottomRow == 1)
        return 4;
    if (counts.box == 12 && counts.bottomRow == 2)
        return 3;
    if (counts.box == 12 && counts.bottomRow == 4)
        return 2;
    if (counts.box == 14 && counts.secondRow == 4)
        return 5;
    if (counts.rightColumn == 3)
        return 6;
    if (counts.secondColumn == 3)
        return 9;
    if (counts.secondColumn == 4)
        return 8;
    return 0;
}
