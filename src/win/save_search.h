#pragma once
// Where a run finds the game's save and names its work copy.

#include <string>

namespace win {

// The folder joined with the first entry (file or folder, hidden ones too) that the
// platform's search yields for Dir\*Ext, or "" when there is none. An empty folder name
// searches nothing.
std::string FindSave(const std::string& dir, const std::string& ext);

// The work copy beside the save: the save's folder, its file name less the last four
// characters, "_", then the extension as given ("...\save1.gm1", ".GM1" -> "...\save1_.GM1").
std::string WorkSaveName(const std::string& saveName, const std::string& saveExt);

} // namespace win
