#pragma once
// Capture pictures in the mode-0 layout as the game shows a hero: the class colour at the
// first troop slot's top left pixel and the troop counts drawn in the digit glyphs.

#include "core/image.h"

#include <string>

namespace testing_support {

inline constexpr Color kSorceressColor = 0x002C9038;
inline constexpr Color kBarbarianColor = 0x00FC7060;
inline constexpr Color kKnightColor = 0x00F06054;
inline constexpr Color kWarlockColor = 0x00C4382C;
inline constexpr Color kNoClassColor = 0x00123456;

// 267 × 93. The first count (0 to 99) stands right-aligned in the first slot, its tens two
// columns further right after a narrow 1, a tens digit of 0 not drawn; the second count
// (0 to 9) in the second slot.
Image TroopPicture(Color classColor, int firstCount, int secondCount);

// The picture as a BMP file's bytes.
std::string TroopPictureFile(Color classColor, int firstCount, int secondCount);

} // namespace testing_support
