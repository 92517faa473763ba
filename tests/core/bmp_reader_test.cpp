#include "core/bmp_reader.h"

#include "bmp_file_builder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using bmp_test::BmpFile;
using bmp_test::Bytes;
using bmp_test::PackRows;

constexpr int kWidth = 9; // rows of every depth need padding, and 1 and 4 bits cross bytes
constexpr int kHeight = 3;

Color SampleColor(int x, int y) {
    return (static_cast<Color>(x * 37 + y * 91 + 5) * 0x9E3779B1u) & 0x00FFFFFF;
}

std::uint32_t PaletteEntry(int i) {
    return (static_cast<Color>(i + 1) * 0x00345679u) & 0x00FFFFFF;
}

struct Accepted {
    std::string name;
    BmpFile file;
    Image expected;
};

Image ExpectedImage(const std::function<Color(int, int)>& color) {
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.SetPixel(x, y, color(x, y));
    return image;
}

// A picture of palette indices, using the palette's last entry too.
Accepted Indexed(std::uint32_t headerSize, int bitCount, int paletteSize, bool declareCount, bool topDown) {
    const auto index = [=](int x, int y) {
        return static_cast<std::uint32_t>(paletteSize - 1 - (x + 3 * y) % paletteSize);
    };
    BmpFile file;
    file.headerSize = headerSize;
    file.width = kWidth;
    file.height = topDown ? -kHeight : kHeight;
    file.bitCount = static_cast<std::uint16_t>(bitCount);
    file.colorsUsed = declareCount ? static_cast<std::uint32_t>(paletteSize) : 0;
    for (int i = 0; i < paletteSize; ++i)
        file.palette.push_back(PaletteEntry(i));
    file.pixels = PackRows(kWidth, kHeight, topDown, bitCount, index);
    return {std::to_string(headerSize) + "-byte header, " + std::to_string(bitCount) + " bits" +
                (topDown ? ", top-down" : ""),
            file, ExpectedImage([&](int x, int y) { return PaletteEntry(static_cast<int>(index(x, y))); })};
}

Accepted Direct(std::uint32_t headerSize, int bitCount, bool topDown) {
    BmpFile file;
    file.headerSize = headerSize;
    file.width = kWidth;
    file.height = topDown ? -kHeight : kHeight;
    file.bitCount = static_cast<std::uint16_t>(bitCount);
    file.pixels = PackRows(kWidth, kHeight, topDown, bitCount, [&](int x, int y) -> std::uint32_t {
        const Color c = SampleColor(x, y);
        if (bitCount == 24)
            return c;
        // 32 bits: blue, green, red and an unused byte, which is ignored.
        return 0xA5000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16);
    });
    return {std::to_string(headerSize) + "-byte header, " + std::to_string(bitCount) + " bits" +
                (topDown ? ", top-down" : ""),
            file, ExpectedImage(SampleColor)};
}

// Channels at full or no strength, so scaling to 8 bits is exact.
Color FullOrNone(int x, int y) {
    return (x & 1 ? 0x0000FFu : 0u) | (x & 2 ? 0x00FF00u : 0u) | ((x & 4) || y == 1 ? 0xFF0000u : 0u);
}

Accepted Fields(std::string name, std::uint32_t headerSize, int bitCount, bool bitfields,
                std::vector<std::uint32_t> masks, bool topDown = false) {
    BmpFile file;
    file.headerSize = headerSize;
    file.width = kWidth;
    file.height = topDown ? -kHeight : kHeight;
    file.bitCount = static_cast<std::uint16_t>(bitCount);
    file.compression = bitfields ? 3 : 0;
    file.masks = masks;
    const std::vector<std::uint32_t> used = bitfields ? masks
                                            : bitCount == 16
                                                ? std::vector<std::uint32_t>{0x7C00, 0x03E0, 0x001F}
                                                : std::vector<std::uint32_t>{0xFF0000, 0xFF00, 0xFF};
    file.pixels = PackRows(kWidth, kHeight, topDown, bitCount, [&](int x, int y) {
        const Color c = FullOrNone(x, y);
        return ((c & 0xFF) ? used[0] : 0) | ((c & 0xFF00) ? used[1] : 0) | ((c & 0xFF0000) ? used[2] : 0);
    });
    return {std::move(name), file, ExpectedImage(FullOrNone)};
}

std::vector<Accepted> AcceptedFiles() {
    std::vector<Accepted> cases;
    for (int bits : {1, 4, 8})
        cases.push_back(Indexed(12, bits, 1 << bits, false, false));
    cases.push_back(Direct(12, 24, false));
    for (std::uint32_t header : {40u, 52u, 56u, 108u, 124u}) {
        for (bool topDown : {false, true}) {
            cases.push_back(Indexed(header, 1, 2, false, topDown));
            cases.push_back(Indexed(header, 4, 16, false, topDown));
            cases.push_back(Indexed(header, 8, 256, false, topDown));
            cases.push_back(Indexed(header, 8, 7, true, topDown));
            cases.push_back(Direct(header, 24, topDown));
            cases.push_back(Direct(header, 32, topDown));
        }
    }
    cases.push_back(Fields("16 bits, 5-5-5", 40, 16, false, {}));
    cases.push_back(
        Fields("16 bits, 5-6-5 bit fields after the header", 40, 16, true, {0xF800, 0x07E0, 0x001F}));
    cases.push_back(
        Fields("16 bits, 4-4-4 bit fields, top-down", 40, 16, true, {0x0F00, 0x00F0, 0x000F}, true));
    cases.push_back(
        Fields("32 bits, bit fields in another order", 40, 32, true, {0xFF000000, 0xFF0000, 0xFF00}));
    cases.push_back(Fields("52-byte header, 16 bits, masks inside", 52, 16, true, {0x7C00, 0x03E0, 0x001F}));
    cases.push_back(
        Fields("56-byte header, 32 bits, masks inside", 56, 32, true, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}));
    cases.push_back(Fields("V4, 32 bits, 10-bit fields", 108, 32, true, {0x3FF00000, 0xFFC00, 0x3FF}));
    cases.push_back(
        Fields("V5, 16 bits, masks ignored without bit fields", 124, 16, false, {0xF800, 0x07E0, 0x001F}));
    cases.push_back(
        Fields("V5, 32 bits, bit fields, top-down", 124, 32, true, {0xFF0000, 0xFF00, 0xFF}, true));
    return cases;
}

TEST(DecodeBmp, ReadsEveryHeaderDepthAndOrientation) {
    for (const Accepted& c : AcceptedFiles()) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = c.file.Build();
        Image image;
        ASSERT_NO_THROW(image = DecodeBmp(bytes));
        EXPECT_EQ(image, c.expected);
    }
}

constexpr int kRleWidth = 7; // odd, so RLE4 runs end inside a byte

// RLE pictures kRleWidth pixels wide over a full palette.
// `rows` holds the expected palette indices top row first; the stream starts at the bottom.
struct RleCase {
    const char* name;
    int bitCount;
    Bytes stream;
    std::vector<std::vector<int>> rows;
};

// clang-format off
const RleCase kRleCases[] = {
    {"RLE8 runs and end of line; end of bitmap leaves the rest at entry 0", 8,
     {0x03, 0x45, 0x04, 0x07, 0x00, 0x00,
      0x02, 0x09, 0x00, 0x00,
      0x03, 0x01, 0x00, 0x01},
     {{1, 1, 1, 0, 0, 0, 0},
      {9, 9, 0, 0, 0, 0, 0},
      {0x45, 0x45, 0x45, 7, 7, 7, 7}}},
    {"RLE8 absolute runs, padded to a word after an odd count", 8,
     {0x00, 0x03, 0x10, 0x11, 0x12, 0x00, 0x00, 0x04, 0x20, 0x21, 0x22, 0x23, 0x00, 0x00,
      0x00, 0x05, 0x30, 0x31, 0x32, 0x33, 0x34, 0x00, 0x02, 0xFF, 0x00, 0x00,
      0x00, 0x01},
     {{0, 0, 0, 0, 0, 0, 0},
      {0x30, 0x31, 0x32, 0x33, 0x34, 0xFF, 0xFF},
      {0x10, 0x11, 0x12, 0x20, 0x21, 0x22, 0x23}}},
    {"RLE8 deltas skip pixels; the data may end on the row after the last", 8,
     {0x01, 0x11, 0x00, 0x02, 0x03, 0x01, 0x02, 0x22, 0x00, 0x02, 0x00, 0x01, 0x01, 0x33,
      0x00, 0x02, 0x00, 0x01},
     {{0, 0, 0, 0, 0, 0, 0x33},
      {0, 0, 0, 0, 0x22, 0x22, 0},
      {0x11, 0, 0, 0, 0, 0, 0}}},
    {"RLE8 data ending at the right edge of the last row, an empty row between", 8,
     {0x07, 0x01, 0x00, 0x00, 0x00, 0x00, 0x07, 0x03},
     {{3, 3, 3, 3, 3, 3, 3},
      {0, 0, 0, 0, 0, 0, 0},
      {1, 1, 1, 1, 1, 1, 1}}},
    {"RLE4 runs take their two indices in turn, high nibble first, after a delta too", 4,
     {0x05, 0x12, 0x02, 0x34, 0x00, 0x00,
      0x00, 0x02, 0x03, 0x00, 0x03, 0x56, 0x00, 0x01},
     {{0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 5, 6, 5, 0},
      {1, 2, 1, 2, 1, 3, 4}}},
    {"RLE4 absolute runs, padded to a word on their byte count", 4,
     {0x00, 0x03, 0x12, 0x30, 0x00, 0x04, 0x45, 0x67, 0x00, 0x00,
      0x00, 0x05, 0x89, 0xAB, 0xC0, 0x00, 0x02, 0xDE, 0x00, 0x00,
      0x00, 0x06, 0xF1, 0x23, 0x45, 0x00, 0x00, 0x01},
     {{0xF, 1, 2, 3, 4, 5, 0},
      {8, 9, 0xA, 0xB, 0xC, 0xD, 0xE},
      {1, 2, 3, 4, 5, 6, 7}}},
};
// clang-format on

Accepted RlePicture(const RleCase& c) {
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < 1 << c.bitCount; ++i)
        palette.push_back(PaletteEntry(i));
    const int height = static_cast<int>(c.rows.size());
    Image expected(kRleWidth, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kRleWidth; ++x)
            expected.SetPixel(
                x, y, PaletteEntry(c.rows.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x))));
    return {c.name, bmp_test::RleFile(c.bitCount, kRleWidth, height, palette, c.stream), expected};
}

TEST(DecodeBmp, ExpandsRleBottomRowFirst) {
    for (const RleCase& c : kRleCases) {
        const Accepted picture = RlePicture(c);
        SCOPED_TRACE(picture.name);
        Image image;
        ASSERT_NO_THROW(image = DecodeBmp(picture.file.Build()));
        EXPECT_EQ(image, picture.expected);
    }
}

TEST(DecodeBmp, ScalesNarrowChannelsToEightBits) {
    BmpFile file;
    file.width = 3;
    file.height = 1;
    file.bitCount = 16;
    file.pixels = {0x10, 0x42, 0x00, 0x00, 0xFF, 0x7F, 0, 0}; // 5-5-5: 16, 16, 16; black; white
    EXPECT_EQ(DecodeBmp(file.Build()).Pixel(0, 0), 0x00848484u);
    EXPECT_EQ(DecodeBmp(file.Build()).Pixel(1, 0), 0x00000000u);
    EXPECT_EQ(DecodeBmp(file.Build()).Pixel(2, 0), 0x00FFFFFFu);
}

TEST(DecodeBmp, APaletteCutShortByThePixelDataServesTheIndicesItHolds) {
    Accepted c = Indexed(40, 8, 6, false, false); // 256 entries declared, 6 written
    EXPECT_EQ(DecodeBmp(c.file.Build()), c.expected);
}

TEST(DecodeBmp, EveryTruncationIsRefused) {
    for (const Accepted& c : {Indexed(12, 4, 16, false, false), Direct(40, 24, false),
                              Fields("V5 bit fields", 124, 32, true, {0xFF0000, 0xFF00, 0xFF}),
                              RlePicture(kRleCases[5])}) { // its data ends before the last row does
        SCOPED_TRACE(c.name);
        const Bytes whole = c.file.Build();
        for (std::size_t size = 0; size < whole.size(); ++size)
            EXPECT_THROW(DecodeBmp(std::span(whole.data(), size)), BmpError) << size;
    }
}

struct Refused {
    const char* name;
    std::function<Bytes()> make;
    const char* detail;
};

// A valid 8-bit picture of a 6-colour palette, to spoil one field at a time.
BmpFile Base() {
    return Indexed(40, 8, 6, true, false).file;
}

Bytes With(const std::function<void(BmpFile&)>& change) {
    BmpFile file = Base();
    change(file);
    return file.Build();
}

Bytes BitFields16(std::vector<std::uint32_t> masks) {
    return With([&](BmpFile& f) {
        f.bitCount = 16;
        f.compression = 3;
        f.palette.clear();
        f.colorsUsed = 0;
        f.masks = masks;
        f.pixels = PackRows(kWidth, kHeight, false, 16, [](int, int) { return 0u; });
    });
}

// An RLE stream in a picture of the base's size and palette, at 8 or 4 bits.
Bytes Rle(int bitCount, Bytes stream, std::int32_t height = kHeight) {
    return With([&](BmpFile& f) {
        f = bmp_test::RleFile(bitCount, kWidth, height, f.palette, std::move(stream));
        f.colorsUsed = static_cast<std::uint32_t>(f.palette.size());
    });
}

Bytes Patched(Bytes bytes, std::size_t at, std::uint32_t value) {
    bmp_test::SetU32(bytes, at, value);
    return bytes;
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// The base picture at another depth, with index 0 everywhere but `index` at one pixel.
Bytes OneIndex(int bitCount, std::uint32_t colorsUsed, std::uint32_t index) {
    return With([&](BmpFile& f) {
        f.bitCount = static_cast<std::uint16_t>(bitCount);
        f.colorsUsed = colorsUsed;
        f.pixels = PackRows(kWidth, kHeight, false, bitCount,
                            [&](int x, int y) { return x == kWidth - 1 && y == 1 ? index : 0u; });
    });
}

// clang-format off
const Refused kRefused[] = {
    {"empty file", [] { return Bytes{}; }, "empty"},
    {"one byte", [] { return Bytes{'B'}; }, "not a BMP file"},
    {"other signature", [] { Bytes b = Base().Build(); b[1] = 'A'; return b; }, "not a BMP file"},
    {"file header alone", [] { return Cut(Base().Build(), 14); }, "truncated"},
    {"info header cut", [] { return Cut(Base().Build(), 40); }, "truncated"},
    {"header size 64", [] { return With([](BmpFile& f) { f.headerSize = 64; }); }, "header size 64"},
    {"header size 0", [] { return Patched(Base().Build(), 14, 0); }, "header size 0"},
    {"huge header size", [] { return Patched(Base().Build(), 14, 0xFFFFFFF0); }, "header size"},
    {"two planes", [] { return With([](BmpFile& f) { f.planes = 2; }); }, "plane"},
    {"zero width", [] { return With([](BmpFile& f) { f.width = 0; }); }, "not positive"},
    {"negative width", [] { return With([](BmpFile& f) { f.width = -9; }); }, "not positive"},
    {"zero height", [] { return With([](BmpFile& f) { f.height = 0; }); }, "not positive"},
    {"core header, zero width",
     [] { return With([](BmpFile& f) { f.headerSize = 12; f.width = 0; }); }, "not positive"},
    {"too wide", [] { return With([](BmpFile& f) { f.width = 40000; }); }, "too large"},
    {"too high, top-down", [] { return With([](BmpFile& f) { f.height = -40000; }); }, "too large"},
    {"lowest height", [] { return With([](BmpFile& f) { f.height = INT_MIN; }); }, "too large"},
    {"too many pixels", [] { return With([](BmpFile& f) { f.width = f.height = 20000; }); }, "too large"},
    {"2 bits", [] { return With([](BmpFile& f) { f.bitCount = 2; }); }, "bit depth 2"},
    {"0 bits", [] { return With([](BmpFile& f) { f.bitCount = 0; }); }, "bit depth 0"},
    {"64 bits", [] { return With([](BmpFile& f) { f.bitCount = 64; }); }, "bit depth 64"},
    {"core header, 16 bits",
     [] { return With([](BmpFile& f) { f.headerSize = 12; f.bitCount = 16; }); }, "bit depth 16"},
    {"core header, 32 bits",
     [] { return With([](BmpFile& f) { f.headerSize = 12; f.bitCount = 32; }); }, "bit depth 32"},
    {"RLE8 at 4 bits",
     [] { return With([](BmpFile& f) { f.compression = 1; f.bitCount = 4; }); },
     "RLE8 compression with 4 bits per pixel"},
    {"RLE4 at 8 bits",
     [] { return With([](BmpFile& f) { f.compression = 2; }); }, "RLE4 compression with 8 bits per pixel"},
    {"RLE top-down",
     [] { return Rle(8, {0x00, 0x01}, -kHeight); }, "a top-down bitmap cannot be RLE compressed"},
    {"RLE data missing", [] { return Rle(8, {}); }, "the RLE data is cut short"},
    {"RLE data ending at the right edge of a row not the last",
     [] { return Rle(8, {0x09, 0x01, 0x00, 0x00, 0x09, 0x01}); }, "the RLE data is cut short"},
    {"RLE data ending inside the last row",
     [] { return Rle(8, {0x09, 0x01, 0x00, 0x00, 0x09, 0x01, 0x00, 0x00, 0x08, 0x01}); },
     "the RLE data is cut short"},
    {"RLE data ending inside a delta", [] { return Rle(8, {0x00, 0x02, 0x03}); }, "the RLE data is cut short"},
    {"RLE absolute run without its padding",
     [] { return Rle(8, {0x00, 0x03, 0x01, 0x02, 0x03}); }, "the RLE data is cut short"},
    {"RLE8 run past the right edge", [] { return Rle(8, {0x0A, 0x01}); }, "an RLE run goes past the right edge"},
    {"RLE4 run one pixel past the right edge",
     [] { return Rle(4, {0x05, 0x11, 0x05, 0x11}); }, "an RLE run goes past the right edge"},
    {"RLE absolute run past the right edge",
     [] { return Rle(8, {0x06, 0x01, 0x00, 0x04, 0x01, 0x02, 0x03, 0x04}); },
     "an RLE absolute run goes past the right edge"},
    {"RLE run past the last row",
     [] { return Rle(8, {0x09, 0x01, 0x00, 0x00, 0x09, 0x01, 0x00, 0x00, 0x09, 0x01, 0x00, 0x00, 0x01, 0x01}); },
     "an RLE run goes past the last row"},
    {"RLE end of line past the last row",
     [] { return Rle(8, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}); },
     "an RLE end of line goes past the last row"},
    {"RLE delta past the right edge",
     [] { return Rle(8, {0x01, 0x01, 0x00, 0x02, 0x09, 0x00}); }, "an RLE delta goes past the right edge"},
    {"RLE delta past the last row",
     [] { return Rle(8, {0x00, 0x02, 0x00, 0x04}); }, "an RLE delta goes past the last row"},
    {"RLE8 index beyond the palette",
     [] { return Rle(8, {0x01, 0x06, 0x00, 0x01}); }, "colour index 6 beyond the palette"},
    {"RLE4 index beyond the palette",
     [] { return Rle(4, {0x00, 0x03, 0x01, 0x70, 0x00, 0x01}); }, "colour index 7 beyond the palette"},
    {"RLE data past the end of the file",
     [] { return Patched(Rle(8, {0x00, 0x01}), 10, 0xFFFFFFFF); }, "truncated"},
    {"JPEG", [] { return With([](BmpFile& f) { f.compression = 4; }); }, "JPEG content is not supported"},
    {"PNG", [] { return With([](BmpFile& f) { f.compression = 5; }); }, "PNG content is not supported"},
    {"unknown compression", [] { return With([](BmpFile& f) { f.compression = 6; }); }, "compression 6"},
    {"bit fields at 8 bits", [] { return With([](BmpFile& f) { f.compression = 3; }); }, "bit fields"},
    {"bit fields at 24 bits",
     [] { return With([](BmpFile& f) { f.compression = 3; f.bitCount = 24; }); }, "bit fields"},
    {"a zero mask", [] { return BitFields16({0x7C00, 0, 0x1F}); }, "masks"},
    {"overlapping masks", [] { return BitFields16({0x7C00, 0x7C00, 0x1F}); }, "masks"},
    {"a broken mask", [] { return BitFields16({0x7C01, 0x03E0, 0x1C}); }, "masks"},
    {"a mask beyond 16 bits", [] { return BitFields16({0x10000, 0x03E0, 0x1F}); }, "masks"},
    {"masks missing", [] { return Cut(BitFields16({0x7C00, 0x03E0, 0x1F}), 58); }, "truncated"},
    {"pixel data inside the masks",
     [] { return Patched(BitFields16({0x7C00, 0x03E0, 0x1F}), 10, 60); }, "inside the header"},
    {"palette beyond 8 bits", [] { return OneIndex(8, 257, 0); }, "palette has 257 colours"},
    {"palette beyond 4 bits", [] { return OneIndex(4, 17, 0); }, "palette has 17 colours"},
    {"index beyond the palette", [] { return OneIndex(8, 6, 6); }, "colour index 6 beyond the palette"},
    {"4-bit index beyond the palette", [] { return OneIndex(4, 6, 15); }, "colour index 15 beyond"},
    {"1-bit index beyond a one-colour palette", [] { return OneIndex(1, 1, 1); }, "colour index 1 beyond"},
    {"index beyond a palette cut short by the pixel data",
     [] { return With([](BmpFile& f) { f.colorsUsed = 0; f.palette.pop_back(); }); }, "colour index 5 beyond"},
    {"pixel offset zero", [] { return With([](BmpFile& f) { f.pixelOffset = 0; }); }, "inside the header"},
    {"pixel offset in the header", [] { return With([](BmpFile& f) { f.pixelOffset = 30; }); }, "inside the header"},
    {"pixel offset past the end", [] { return Patched(Base().Build(), 10, 0xFFFFFFFF); }, "truncated"},
    {"last row's padding missing", [] { Bytes b = Base().Build(); b.pop_back(); return b; }, "truncated"},
    {"pixel data shifted by one byte", [] { return Patched(Base().Build(), 10, 14 + 40 + 24 + 1); }, "truncated"},
    {"large sizes over a small file",
     [] { return With([](BmpFile& f) { f.width = 8000; f.height = -8000; }); }, "truncated"},
};
// clang-format on

TEST(DecodeBmp, RefusesWhatIsMalformedOrUnsupported) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.name);
        try {
            DecodeBmp(c.make());
            ADD_FAILURE() << "accepted";
        } catch (const BmpError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("Bitmap image is not valid: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.detail), std::string::npos) << message;
        }
    }
}

TEST(DecodeBmp, AnRle4RunOfOnePixelIgnoresTheIndexItDoesNotDraw) {
    const Image image = DecodeBmp(Rle(4, {0x01, 0x5F, 0x00, 0x01})); // 15 lies beyond the palette
    EXPECT_EQ(image.Pixel(0, kHeight - 1), PaletteEntry(5));
    EXPECT_EQ(image.Pixel(1, kHeight - 1), PaletteEntry(0));
}

TEST(DecodeBmp, TheBaseOfTheRefusedFilesIsValid) {
    EXPECT_EQ(DecodeBmp(Base().Build()), Indexed(40, 8, 6, true, false).expected);
}

} // namespace
