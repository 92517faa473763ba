#pragma once
// The system's own text for an error code, as error messages quote it.

#include <windows.h>

#include <string>

namespace win {

// FormatMessageA's text for the code, without its trailing line break and full stop
// (the error box adds the stop where it belongs).
std::string SystemErrorText(DWORD code);

} // namespace win
