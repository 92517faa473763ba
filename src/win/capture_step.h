#pragma once
// The step of an attempt that looks at the game and keeps what it sees: the screen grabbed,
// the game window cut out, the capture picture composed and its hero recognised, then the
// picture and a copy of the work save filed in the mode's subfolder of the results folder.

#include "core/desktop.h"
#include "win/run_host.h"
#include "win/run_state.h"

#include <string>

namespace win {

inline constexpr const char* kSubFolder5000 = "5000"; // mode 0
inline constexpr const char* kSubFolder2500 = "2500"; // mode 1

// "5000" for mode 0, "2500" for mode 1.
const char* SubFolderOf(int mode);

// The mode's subfolder of the results folder, ready for a name ("" gives "5000\").
std::string ResultsSubFolder(const std::string& saveDir, const std::string& subFolder);

// One capture in mode 0 or 1. The results folder and the hero choice are read after the
// pump that follows the grab, so a change made there applies to this capture. Raises the
// file errors of the filing; in mode 1 the attempt is kept only as a byte copy of the
// hero's picture in "5000", or not at all.
void CaptureResult(Desktop& desktop, const RunHost& host, const RunState& run, int mode);

} // namespace win
