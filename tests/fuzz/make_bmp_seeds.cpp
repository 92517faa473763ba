// Writes the fuzzer's seed corpus: small valid pictures of every header, depth and row order
// the reader takes, and a few that it refuses.

#include "core/bmp_writer.h"

#include "bmp_file_builder.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using bmp_test::BmpFile;
using bmp_test::Bytes;

constexpr int kWidth = 5;
constexpr int kHeight = 3;

std::uint32_t Mix(int x, int y) {
    return static_cast<std::uint32_t>(x * 131 + y * 71 + 17) * 0x9E3779B1u;
}

BmpFile Picture(std::uint32_t headerSize, int bitCount, bool topDown) {
    BmpFile file;
    file.headerSize = headerSize;
    file.width = kWidth;
    file.height = topDown ? -kHeight : kHeight;
    file.bitCount = static_cast<std::uint16_t>(bitCount);
    if (bitCount <= 8) {
        const int entries = 1 << bitCount;
        for (int i = 0; i < entries; ++i)
            file.palette.push_back(Mix(i, 0) & 0x00FFFFFF);
    }
    file.pixels = bmp_test::PackRows(kWidth, kHeight, topDown, bitCount, [&](int x, int y) {
        return bitCount <= 8 ? Mix(x, y) % (1u << bitCount) : Mix(x, y);
    });
    return file;
}

BmpFile BitFields(std::uint32_t headerSize, int bitCount, std::vector<std::uint32_t> masks) {
    BmpFile file = Picture(headerSize, bitCount, false);
    file.compression = 3;
    file.masks = std::move(masks);
    return file;
}

// An RLE picture of the same size and palette around a stream written by hand.
BmpFile Rle(int bitCount, Bytes stream) {
    return bmp_test::RleFile(bitCount, kWidth, kHeight, Picture(40, bitCount, false).palette,
                             std::move(stream));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bmp_seeds FOLDER\n");
        return 2;
    }
    std::vector<Bytes> seeds;
    for (int bits : {1, 4, 8, 24})
        seeds.push_back(Picture(12, bits, false).Build());
    for (std::uint32_t header : {40u, 52u, 56u, 108u, 124u})
        for (int bits : {1, 4, 8, 16, 24, 32})
            for (bool topDown : {false, true})
                seeds.push_back(Picture(header, bits, topDown).Build());
    seeds.push_back(BitFields(40, 16, {0xF800, 0x07E0, 0x001F}).Build());
    seeds.push_back(BitFields(40, 32, {0xFF000000, 0xFF0000, 0xFF00}).Build());
    seeds.push_back(BitFields(56, 16, {0x0F00, 0x00F0, 0x000F, 0xF000}).Build());
    seeds.push_back(BitFields(108, 32, {0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000}).Build());
    seeds.push_back(BitFields(124, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}).Build());
    BmpFile shortPalette = Picture(40, 8, false);
    shortPalette.palette.resize(3);
    shortPalette.colorsUsed = 3;
    seeds.push_back(shortPalette.Build());
    // Every RLE command: runs, absolute runs with and without padding, a delta, ends of line;
    // the RLE4 one stops without the end-of-bitmap mark.
    seeds.push_back(Rle(8, {0x02, 0x10, 0x00, 0x03, 0x20, 0x21, 0x22, 0x00, 0x00, 0x00, 0x01, 0x30,
                            0x00, 0x02, 0x02, 0x00, 0x02, 0x31, 0x00, 0x00, 0x03, 0x40, 0x00, 0x01})
                        .Build());
    seeds.push_back(Rle(4, {0x02, 0x12, 0x00, 0x03, 0x34, 0x50, 0x00, 0x00, 0x00, 0x05, 0x67,
                            0x89, 0xA0, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 0x00, 0x04, 0xBC})
                        .Build());

    Image capture(267, 93);
    for (int x = 0; x < capture.Width(); ++x)
        capture.SetPixel(x, x % 93, Mix(x, 1) & 0x00FFFFFF);
    seeds.push_back(EncodeBmp(capture));

    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const std::string path = std::string(argv[1]) + "/seed" + std::to_string(i) + ".bmp";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seeds[i].data()),
                  static_cast<std::streamsize>(seeds[i].size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
