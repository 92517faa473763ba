#pragma once
// The string table of a file's version resource, as the about box shows it.

#include <array>
#include <string>

// Keys of the string table, in the order the about box keeps them.
enum VersionKey : int {
    kCompanyName,
    kFileDescription,
    kFileVersion,
    kInternalName,
    kLegalCopyright,
    kLegalTradeMarks,
    kOriginalFileName,
    kProductName,
    kProductVersion,
    kComments,
    kVersionKeyCount
};

extern const std::array<const char*, kVersionKeyCount> kVersionKeyNames;

using VersionStrings = std::array<std::string, kVersionKeyCount>;

// The values of the ten keys in the string table "041904E3" (Russian, code page 1251) of
// the file's version resource, matched whatever their letter case. A missing key, another
// translation, or a file without version data gives empty values; nothing is reported.
VersionStrings ReadVersionStrings(const std::string& file);
