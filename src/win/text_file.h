#pragma once
// Text written to a file in one go, the file open only for that write. Text is stored as
// its bytes (code page 1251, no byte-order mark, no line break added).

#include <string>
#include <string_view>

namespace win {

// Creates the file, emptying one that exists, and writes the text. Throws
// std::runtime_error: Cannot create file "<path>". <reason>, or
// Cannot write file "<path>". <reason>.
void RewriteTextFile(const std::string& path, std::string_view text);

// Writes the text at the end of an existing file. Throws std::runtime_error:
// Cannot open file "<path>". <reason>, or Cannot write file "<path>". <reason>.
void AppendTextFile(const std::string& path, std::string_view text);

} // namespace win
