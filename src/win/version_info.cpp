#include "win/version_info.h"

#include <windows.h>

#include <cstring>
#include <vector>

const std::array<const char*, kVersionKeyCount> kVersionKeyNames = {
    "CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
    "LegalTradeMarks", "OriginalFileName", "ProductName", "ProductVersion", "Comments"};

namespace {

// The one translation looked at; the list the version data carries is not consulted.
constexpr const char* kTablePath = "StringFileInfo\\041904E3\\";

} // namespace

VersionStrings ReadVersionStrings(const std::string& file) {
    VersionStrings values;
    DWORD unused = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(file.c_str(), &unused);
    if (size == 0)
        return values;
    std::vector<char> block(size, '\0');
    if (!::GetFileVersionInfoA(file.c_str(), 0, size, block.data()))
        return values;

    const char* blockEnd = block.data() + block.size();
    for (int key = 0; key < kVersionKeyCount; ++key) {
        const std::string path = std::string(kTablePath) + kVersionKeyNames[key];
        void* value = nullptr;
        UINT length = 0;
        if (!::VerQueryValueA(block.data(), path.c_str(), &value, &length) || !value)
            continue;
        const char* text = static_cast<const char*>(value);
        // A damaged resource may lack the terminating zero: never read past the block.
        const bool insideBlock = text >= block.data() && text < blockEnd;
        values[key] = insideBlock
                          ? std::string(text, ::strnlen(text, static_cast<std::size_t>(blockEnd - text)))
                          : std::string(text);
    }
    return values;
}
