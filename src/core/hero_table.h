#pragma once
// The heroes the game offers, told apart by the colours of two pixels of their portrait.

#include "core/image.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct THeroColors {
    std::string_view Name;   // also the name the hero's files are filed under
    std::string_view Color1; // colour text expected at ProbePoint1
    std::string_view Color2; // colour text expected at ProbePoint2
};

struct PixelPoint {
    int x;
    int y;
};

inline constexpr std::uint8_t HeroCount = 36;
inline constexpr PixelPoint ProbePoint1{100, 0}; // the portrait's top right pixel
inline constexpr PixelPoint ProbePoint2{0, 92};  // its bottom left pixel

extern const std::array<THeroColors, HeroCount> HeroTable;

// The name of an unrecognised hero; it is filed under this name like any other.
extern const std::string_view kUnknownHeroName;

// The name of the first row whose two colour texts both match the portrait at the top left
// of `picture`, or kUnknownHeroName.
std::string RecognizeHero(const Image& picture);
