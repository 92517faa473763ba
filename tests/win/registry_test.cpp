#include "support/game_key.h"
#include "win/registry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing_support::GameKey;

// "AppPath" as the game's key holds it, and what reading it gives.
struct AppPathCase {
    const char* name;
    DWORD type;
    std::string bytes;
    const char* expected;     // when the read succeeds
    const char* errorMessage; // when it fails
};

const AppPathCase kAppPathCases[] = {
    {"string with final backslash", REG_SZ, std::string("C:\\Games\\Heroes\\\0", 17), "C:\\Games\\Heroes\\",
     nullptr},
    {"string without final zero", REG_SZ, "C:\\Heroes", "C:\\Heroes", nullptr},
    {"Cyrillic string", REG_SZ, std::string("C:\\Игры\0", 8), "C:\\Игры", nullptr},
    {"cut at an embedded zero", REG_SZ, std::string("C:\\Heroes\0junk\0", 15), "C:\\Heroes", nullptr},
    {"expandable string, not expanded", REG_EXPAND_SZ, std::string("%SystemRoot%\\Heroes\\\0", 21),
     "%SystemRoot%\\Heroes\\", nullptr},
    {"empty string", REG_SZ, std::string("\0", 1), "", nullptr},
    {"string of zero size", REG_SZ, "", "", nullptr},
    {"number of zero size", REG_DWORD, "", "", nullptr},
    {"number", REG_DWORD, std::string("\1\0\0\0", 4), nullptr, "Invalid data type for 'AppPath'"},
    {"binary", REG_BINARY, "C:\\", nullptr, "Invalid data type for 'AppPath'"},
    {"multi-string", REG_MULTI_SZ, std::string("C:\\\0\0", 5), nullptr, "Invalid data type for 'AppPath'"},
};

TEST(ReadGameAppPath, ReadsTheValueAsTheRegistryAccessorDoes) {
    for (const AppPathCase& c : kAppPathCases) {
        SCOPED_TRACE(c.name);
        GameKey key;
        key.SetAppPath(c.type, c.bytes);
        if (c.expected) {
            EXPECT_EQ(ReadGameAppPath(), c.expected);
            continue;
        }
        try {
            ReadGameAppPath();
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.errorMessage);
        }
    }
}

TEST(ReadGameAppPath, MissingValueReadsAsEmpty) {
    GameKey key;
    key.CreateWithoutValue();
    EXPECT_EQ(ReadGameAppPath(), "");
}

TEST(ReadGameAppPath, MissingKeyFailsNamingTheKey) {
    GameKey key;
    try {
        ReadGameAppPath();
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(
            error.what(),
            "Не найден ключ реестра\r\nSOFTWARE\\Buka\\3DO\\Heroes of Might and Magic Platinum\\1.000");
    }
}

TEST(ReadGameAppPath, NeverCreatesTheKey) {
    GameKey key;
    try {
        ReadGameAppPath();
    } catch (const std::runtime_error&) {
    }
    HKEY opened = nullptr;
    EXPECT_NE(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, testing_support::kGameKey, 0, KEY_READ, &opened),
              ERROR_SUCCESS);
}

} // namespace
