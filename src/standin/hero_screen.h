#pragma once
// What the stand-in's hero screen paints for one attempt, in window coordinates (from the
// top left corner of the outer window rectangle, frame and caption included), at the
// places the capture reads: the portrait's two probe pixels where either layout finds them
// (for both hero columns), the first troop slot's class pixel, and the troop counts as
// digit glyphs.

#include "core/color_text.h"
#include "standin/scenario.h"

#include <vector>

namespace standin {

// Matches no probe colour, no class colour and not the digit colour.
constexpr Color kBackground = 0x00506070;
constexpr Color kDigitColor = 0x00FCFCFC;

struct WindowPixel {
    int x, y;
    Color color;
};

std::vector<WindowPixel> HeroScreenPixels(const HeroScreen& screen);

} // namespace standin
