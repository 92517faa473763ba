#include "core/capture_layout.h"
#include "core/hero_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace {

// Every grab pixel names its own screen position, so a picture pixel tells where it came from.
Color ScreenPixel(int x, int y) {
    return static_cast<Color>(y) << 12 | static_cast<Color>(x);
}

Image NumberedGrab(int width, int height) {
    Image grab(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grab.SetPixel(x, y, ScreenPixel(x, y));
    return grab;
}

// One column band of a layout: picture columns [pictureX, pictureX + width) come from window
// columns from windowX and rows from windowY; no source means white.
struct Band {
    int pictureX, width;
    std::optional<int> windowX;
    int windowY;
};

const std::vector<Band> kMode0 = {
    {0, 101, 53, 151},         {101, 1, std::nullopt, 0}, {102, 82, 160, 250},
    {184, 1, std::nullopt, 0}, {185, 82, 248, 250},
};
std::vector<Band> Mode1(int x0) {
    return {{0, 101, x0, 146}};
}

// What the picture must hold: the window pixel where it lies inside both the window and the
// screen, white elsewhere.
void ExpectLayout(const Image& picture, const std::vector<Band>& bands, const Image& grab, GameRect rect) {
    ASSERT_EQ(picture.Width(), bands.back().pictureX + bands.back().width);
    ASSERT_EQ(picture.Height(), 93);
    for (const Band& band : bands) {
        for (int dx = 0; dx < band.width; ++dx) {
            for (int y = 0; y < 93; ++y) {
                Color expected = Image::kWhite;
                if (band.windowX) {
                    const int wx = *band.windowX + dx, wy = band.windowY + y;
                    const bool inWindow = wx < rect.Right - rect.Left && wy < rect.Bottom - rect.Top;
                    const Color source = grab.Pixel(rect.Left + wx, rect.Top + wy);
                    if (inWindow && source != Image::kNoPixel)
                        expected = source;
                }
                const int x = band.pictureX + dx;
                ASSERT_EQ(picture.Pixel(x, y), expected) << "picture (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(CropToGameRect, CropsTheWindowAndWhitensWhatLiesOffTheScreen) {
    const Image grab = NumberedGrab(40, 30);
    struct Case {
        GameRect rect;
        int width, height;
    };
    const Case cases[] = {
        {{5, 4, 25, 14}, 20, 10},      // inside
        {{-6, -3, 10, 8}, 16, 11},     // over the top left corner
        {{30, 25, 50, 45}, 20, 20},    // over the bottom right corner
        {{100, 100, 110, 105}, 10, 5}, // wholly off the screen
        {{10, 10, 5, 20}, 0, 10},      // inverted: no columns
    };
    for (const Case& c : cases) {
        const Image crop = CropToGameRect(grab, c.rect);
        ASSERT_EQ(crop.Width(), c.width);
        ASSERT_EQ(crop.Height(), c.height);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const Color source = grab.Pixel(c.rect.Left + x, c.rect.Top + y);
                ASSERT_EQ(crop.Pixel(x, y), source == Image::kNoPixel ? Image::kWhite : source)
                    << c.rect.Left << "," << c.rect.Top << ": " << x << "," << y;
            }
        }
    }
}

TEST(CropToGameRect, AbsurdRectanglesStayBounded) {
    const Image grab = NumberedGrab(8, 8);
    const Image crop = CropToGameRect(grab, {INT_MIN, INT_MIN, INT_MAX, INT_MIN + 3});
    EXPECT_EQ(crop.Width(), kMaxCropSide);
    EXPECT_EQ(crop.Height(), 3);
    EXPECT_EQ(crop.Pixel(0, 0), Image::kWhite);
    EXPECT_EQ(CropToGameRect(grab, {INT_MAX, INT_MAX, INT_MIN, INT_MIN}).Width(), 0);
}

struct LayoutCase {
    const char* name;
    int screenWidth, screenHeight;
    GameRect rect;
};

// Windows large enough, smaller than the rectangles, and partly off the screen.
const LayoutCase kWindows[] = {
    {"large", 1024, 768, {30, 20, 30 + 640, 20 + 480}},
    {"at the origin", 800, 600, {0, 0, 800, 600}},
    {"narrow and low", 1024, 768, {10, 10, 10 + 200, 10 + 300}},
    {"right edge off screen", 500, 768, {300, 100, 300 + 640, 100 + 480}},
    {"bottom edge off screen", 1024, 400, {100, 150, 100 + 640, 150 + 480}},
    {"left and top off screen", 1024, 768, {-120, -200, -120 + 640, -200 + 480}},
    {"empty", 1024, 768, {50, 50, 50, 50}},
};

TEST(ComposeCapture, Mode0TakesPortraitAndTwoTroopSlotsBetweenWhiteColumns) {
    for (const LayoutCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        const Image grab = NumberedGrab(c.screenWidth, c.screenHeight);
        for (int hero : {0, 1}) // the hero choice does not move the mode-0 portrait
            ExpectLayout(ComposeCapture(grab, c.rect, 0, hero), kMode0, grab, c.rect);
    }
}

TEST(ComposeCapture, Mode1TakesTheChosenHerosPortrait) {
    for (const LayoutCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        const Image grab = NumberedGrab(c.screenWidth, c.screenHeight);
        ExpectLayout(ComposeCapture(grab, c.rect, 1, 0), Mode1(212), grab, c.rect);
        ExpectLayout(ComposeCapture(grab, c.rect, 1, 1), Mode1(335), grab, c.rect);
    }
}

TEST(ComposeCapture, PiecesGiveTheSamePictureAsTheWhole) {
    const Image grab = NumberedGrab(900, 700);
    const GameRect rect{40, 30, 40 + 640, 30 + 480};
    const Image crop = CropToGameRect(grab, rect);
    EXPECT_EQ(ComposeMode0(crop), ComposeCapture(grab, rect, 0, 0));
    EXPECT_EQ(ComposeMode1(crop, 1), ComposeCapture(grab, rect, 1, 1));
}

TEST(ComposeCapture, TheHeroIsRecognisedFromTheWindowInBothModes) {
    Image grab(1024, 768, 0x00101010);
    const GameRect rect{100, 50, 100 + 640, 50 + 480};
    const auto paint = [&](int windowX, int windowY, Color color) {
        grab.SetPixel(rect.Left + windowX, rect.Top + windowY, color);
    };
    paint(53 + 100, 151, 0x003C3414); // mode 0: the portrait's probes, Тсабу
    paint(53, 151 + 92, 0x003C3414);
    paint(335 + 100, 146, 0x00640000); // mode 1, right hero: Эргон
    paint(335, 146 + 92, 0x00D4483C);
    EXPECT_EQ(RecognizeHero(ComposeCapture(grab, rect, 0, 1)), "Тсабу");
    EXPECT_EQ(RecognizeHero(ComposeCapture(grab, rect, 1, 1)), "Эргон");
    EXPECT_EQ(RecognizeHero(ComposeCapture(grab, rect, 1, 0)), kUnknownHeroName);
}

} // namespace
