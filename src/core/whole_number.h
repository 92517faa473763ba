#pragma once
// Reading a number box's text.

#include <cstdint>
#include <optional>
#include <string_view>

// The text as a whole decimal number with an optional sign and nothing else around it;
// nothing when it is no such number or lies outside the signed 32-bit range.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);
