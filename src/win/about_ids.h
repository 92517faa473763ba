#pragma once
// Identifiers of the about box's controls.

#include <windows.h>

// Control identifiers, so that tests and tools can find the controls (GetDlgItem on the
// control's parent: the box for the two panels, paAbout for the rest).
namespace about_ids {
constexpr int paAbout = 1001;
constexpr int laProductName = 1002;
constexpr int laVersion = 1003;
constexpr int laLegalCopyright = 1004;
constexpr int btOK = IDOK;
constexpr int laFileVersion = 1005;
constexpr int paImage = 1006;
constexpr int laPr = 1007;
constexpr int laPrName = 1008;
constexpr int paLine = 1009;
constexpr int laPrEmail = 1010;
constexpr int laEmail = 1011;
constexpr int im = 1012;
constexpr int laThanks = 1013;
constexpr int lath = 1014;
} // namespace about_ids
