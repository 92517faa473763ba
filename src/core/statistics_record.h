#pragma once
// One record of the statistics report: the hero's class and two troop counts read from a
// capture picture in the mode-0 layout.

#include "core/image.h"

#include <cstdint>
#include <string>

// Pictures counted per class in one statistics command. Eight bits, as the report's
// counters have always been; they wrap after 255.
struct ClassCounters {
    std::uint8_t sorceress = 0;
    std::uint8_t barbarian = 0;
    std::uint8_t knight = 0;
    std::uint8_t warlock = 0;
};

// The class pixel: the top left pixel of the first troop slot.
inline constexpr int kClassProbeX = 102;
inline constexpr int kClassProbeY = 0;

// The two troop counts as read: the first count's tens and units and the second count.
struct TroopDigits {
    int tens = 0;
    int units = 0;
    int second = 0;
};
TroopDigits ReadTroopDigits(const Image& picture);

// The record of `picture`, filed as `fileName`: seven fields joined by six TABs, with no
// line break. Counts the picture's class in `counters` first.
std::string StatisticsRecord(const Image& picture, const std::string& fileName, ClassCounters& counters);
