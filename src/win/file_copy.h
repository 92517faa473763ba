#pragma once
// Copies and writes that replace a file only when the new one is complete. On failure the
// temporary file is removed, an earlier file of the destination's name stays as it was,
// and a std::runtime_error carries the message the user sees.

#include <cstdint>
#include <span>
#include <string>

namespace win {

// The save copy: reads the source (others may still read it, nobody writes), creates the
// destination's missing folders, copies every byte and gives the copy the source's
// last-write time; the source's attributes are not copied. A read-only destination is not
// replaced. Messages: "Cannot open file <source>", "Cannot create file <destination>",
// "Stream read error", "Stream write error".
void CopyFileWithTime(const std::string& source, const std::string& destination);

// The capture picture. Message: Cannot create file "<path>". <system's reason>
// (the folder must exist), or "Stream write error".
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// A byte copy of one file over another, no folder made and no time kept. Messages:
// Cannot open file "<source>". <reason>, Cannot create file "<destination>". <reason>,
// "Stream read error", "Stream write error".
void CopyFileBytes(const std::string& source, const std::string& destination);

} // namespace win
