#pragma once
// Small string helpers. All text is 8-bit, code page 1251, one byte a character.

#include <string>
#include <string_view>

// A folder name made ready for a name to be appended: one backslash added unless the
// name is empty or already ends in ':' or '\'. Only the last byte is looked at.
std::string AddBackslash(std::string_view folder);

// The first string when the flag is set, else the second.
std::string IfThenStr(bool flag, std::string_view whenSet, std::string_view whenClear);

// The text an error box shows: a full stop is appended when the last byte sorts after
// '.' in code-page order (so "...1.000" gains one, "...'AppPath'" does not).
std::string WithFinalStop(std::string_view message);
