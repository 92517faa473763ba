#pragma once
// What one run records for its attempts and their capture steps. It is made empty at the
// start of every run.

#include "core/capture_layout.h"

#include <cstdint>
#include <string>

struct RunState {
    int mode = 0;         // the pressed button's tag: 0 files into "5000", 1 into "2500"
    GameRect gameRect{};  // the game window's outer rectangle, read once per run
    std::string saveExt;  // ".GM1" or ".CGM", as the save search found it
    std::string workSave; // full path of the work copy of the save
    std::uint8_t attempt = 0;
};
