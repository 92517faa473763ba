#include "core/text_utils.h"

#include <gtest/gtest.h>

namespace {

struct BackslashCase {
    const char* folder;
    const char* expected;
};

const BackslashCase kBackslashCases[] = {
    {"", ""},
    {"C:", "C:"},
    {"C:\\", "C:\\"},
    {"C:\\Games", "C:\\Games\\"},
    {"D:/", "D:/\\"},
    {"x", "x\\"},
    {":", ":"},
    {"\\", "\\"},
    {"C:\\Games\\\\", "C:\\Games\\\\"},
    {"C:\\Games ", "C:\\Games \\"},
    {"Папка", "Папка\\"},
};

TEST(AddBackslash, FollowsTheLastCharacterOnly) {
    for (const auto& c : kBackslashCases)
        EXPECT_EQ(AddBackslash(c.folder), c.expected) << "folder: " << c.folder;
}

TEST(AddBackslash, IsIdempotent) {
    for (const auto& c : kBackslashCases) {
        const std::string once = AddBackslash(c.folder);
        EXPECT_EQ(AddBackslash(once), once) << "folder: " << c.folder;
    }
}

TEST(AddBackslash, BareDriveGivesDriveRelativeJoin) {
    EXPECT_EQ(AddBackslash("C:") + "tmp", "C:tmp");
}

TEST(IfThenStr, ChoosesByFlagEvenWhenTheChoiceIsEmpty) {
    EXPECT_EQ(IfThenStr(true, "", "b"), "");
    EXPECT_EQ(IfThenStr(false, "a", "b"), "b");
    EXPECT_EQ(IfThenStr(false, "a", ""), "");
    // The statistics report's use: a space before a count whose tens digit is 0.
    for (int tens = 0; tens <= 9; ++tens)
        EXPECT_EQ(IfThenStr(tens == 0, " ", ""), tens == 0 ? " " : "") << tens;
}

TEST(WithFinalStop, AppendsOnlyAfterCharactersSortingAfterTheStop) {
    EXPECT_EQ(WithFinalStop("Не найден ключ реестра\r\nSOFTWARE\\1.000"), "Не найден ключ реестра\r\nSOFTWARE\\1.000.");
    EXPECT_EQ(WithFinalStop("Invalid data type for 'AppPath'"), "Invalid data type for 'AppPath'");
    EXPECT_EQ(WithFinalStop("Не найден сейв."), "Не найден сейв.");
    EXPECT_EQ(WithFinalStop("a. \r\nmail"), "a. \r\nmail.");
    EXPECT_EQ(WithFinalStop("ends with space "), "ends with space ");
    EXPECT_EQ(WithFinalStop("Ошибка"), "Ошибка."); // Cyrillic bytes sort after '.'
    EXPECT_EQ(WithFinalStop(""), "");
}

} // namespace
