#pragma once
// The scenario of the stand-in game: what its hero screen shows in each attempt.
//
// A text file, one attempt a line, five fields separated by blanks or tabs:
//     color1  color2  classColor  count1  count2
//     $00640000 $002C2CC0 $00FC7060 15 4
// color1 is the portrait's top right probe pixel, color2 its bottom left one, classColor
// the top left pixel of the first troop slot: each a colour value 00BBGGRR written as "$"
// or "0x" and up to 8 hex digits. count1 (0 to 99) and count2 (0 to 9) are the troop counts,
// decimal. Blank lines and lines starting with '#' are skipped; a line that does not fit
// is skipped too and reported in a note.

#include "core/color_text.h"

#include <string>
#include <vector>

namespace standin {

struct HeroScreen {
    Color color1 = 0;
    Color color2 = 0;
    Color classColor = 0;
    int count1 = 0;
    int count2 = 0;
};

struct Scenario {
    std::vector<HeroScreen> attempts;
    std::vector<std::string> notes; // lines skipped, a file that cannot be read
};

Scenario ParseScenario(const std::string& text);
Scenario ReadScenario(const std::string& path);

} // namespace standin
