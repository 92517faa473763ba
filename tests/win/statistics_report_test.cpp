#include "core/bmp_writer.h"
#include "support/scratch_folder.h"
#include "support/troop_picture.h"
#include "win/file_search.h"
#include "win/handles.h"
#include "win/statistics_report.h"

#include <windows.h>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

// Wine lists a folder in an order of its own, and the report keeps that order, so the
// expected reports below are put together in the order the folder search yields.
std::vector<std::string> PicturesInSearchOrder(const std::string& subfolder) {
    std::vector<std::string> names;
    for (win::FileSearch search(subfolder + "*.bmp"); search.Found(); search.Next())
        names.push_back(search.Entry().name);
    return names;
}

std::string JoinedByLineBreaks(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& record : records)
        text += (text.empty() ? "" : "\r\n") + record;
    return text;
}

void AddAttributes(const std::string& path, DWORD attributes) {
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), ::GetFileAttributesA(path.c_str()) | attributes)) << path;
}

std::string KnightRecord(const std::string& firstCount, int secondCount, int knightNumber,
                         const std::string& name) {
    return "рыцарь      \t" + firstCount + "\tкрестьянин\t" + std::to_string(secondCount) +
           "\tлучник  \t   knight" + std::to_string(knightNumber) + "\t" + name;
}

class StatisticsReport : public ::testing::Test {
protected:
    std::string Subfolder(const std::string& name = "5000") const { return folder / (name + "\\"); }
    std::string Report(const std::string& name = "5000") const {
        return Subfolder(name) + "Result" + name + ".txt";
    }
    void MakeSubfolder(const std::string& name = "5000") const {
        ASSERT_TRUE(::CreateDirectoryA(Subfolder(name).c_str(), nullptr));
    }
    void AddPicture(const std::string& name, Color classColor, int firstCount, int secondCount) const {
        WriteBytes(Subfolder() + name, TroopPictureFile(classColor, firstCount, secondCount));
    }

    // The command's failure message, or "" when it ends normally.
    std::string Run(int tag = 0) {
        try {
            win::WriteStatisticsReport(folder.Path(), tag, counters);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    ScratchFolder folder;
    ClassCounters counters{7, 7, 7, 7}; // left over from an earlier command
};

TEST_F(StatisticsReport, NoPictureOrNoSubfolderLeavesTheReportAsItWas) {
    EXPECT_EQ(Run(0), "");
    EXPECT_EQ(Run(1), "");
    EXPECT_EQ(EntryNames(folder.Path()), std::set<std::string>{});
    EXPECT_EQ(counters.sorceress + counters.barbarian + counters.knight + counters.warlock, 0);

    MakeSubfolder();
    WriteBytes(Report(), "an earlier report");
    WriteBytes(Subfolder() + "Сандро5000.GM1", "save");
    WriteBytes(Subfolder() + "picture.bmp.txt", "not a picture");
    counters = {7, 7, 7, 7};
    EXPECT_EQ(Run(0), "");
    EXPECT_EQ(ReadBytes(Report()), "an earlier report");
    EXPECT_EQ(EntryNames(Subfolder()),
              (std::set<std::string>{"Result5000.txt", "Сандро5000.GM1", "picture.bmp.txt"}));
    EXPECT_EQ(counters.sorceress + counters.barbarian + counters.knight + counters.warlock, 0);
}

TEST_F(StatisticsReport, OnePictureGivesOneRecordAndNoLineBreak) {
    for (const std::string subfolder : {"5000", "2500"}) {
        ScratchFolder own;
        const std::string dir = own / (subfolder + "\\");
        ASSERT_TRUE(::CreateDirectoryA(dir.c_str(), nullptr));
        WriteBytes(dir + "Сундакс.bmp", TroopPictureFile(kBarbarianColor, 15, 4));
        ClassCounters ownCounters;
        // The results folder as the folder box gives it, without a final backslash.
        const std::string saveDir = own.Path().substr(0, own.Path().size() - 1);
        win::WriteStatisticsReport(saveDir, subfolder == "5000" ? 0 : 1, ownCounters);

        EXPECT_EQ(ReadBytes(dir + "Result" + subfolder + ".txt"),
                  "варвар      \t15\tгоблин    \t4\tорк     \tbarbarian1\tСундакс.bmp");
        EXPECT_EQ(ownCounters.barbarian, 1);
        EXPECT_EQ(EntryNames(own.Path()), std::set<std::string>{subfolder});
    }
}

TEST_F(StatisticsReport, ThreePicturesOfOneClassAreCountedInListingOrder) {
    MakeSubfolder();
    struct Picture {
        std::string firstText;
        int first;
        int second;
    };
    // A single digit stands after a space; a units 1 moves the tens box two columns right.
    const std::map<std::string, Picture> pictures{
        {"Лорд Хаарт.bmp", {" 7", 7, 2}},
        {"Тиро.bmp", {"21", 21, 9}},
        {"Эргон.bmp", {"40", 40, 0}},
    };
    for (const auto& [name, picture] : pictures)
        AddPicture(name, kKnightColor, picture.first, picture.second);

    ASSERT_EQ(Run(), "");
    std::vector<std::string> records;
    for (const std::string& name : PicturesInSearchOrder(Subfolder())) {
        const Picture& picture = pictures.at(name);
        records.push_back(
            KnightRecord(picture.firstText, picture.second, static_cast<int>(records.size()) + 1, name));
    }
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(ReadBytes(Report()), JoinedByLineBreaks(records));
    EXPECT_EQ(counters.knight, 3);
    EXPECT_EQ(counters.sorceress + counters.barbarian + counters.warlock, 0);
}

TEST_F(StatisticsReport, EveryEntryIsReadWhateverItsClassAttributesOrSize) {
    MakeSubfolder();
    // One picture per class, so each record is the same in any order.
    AddPicture("Луна.bmp", kSorceressColor, 5, 1);
    AddPicture("Гем.BMP", kBarbarianColor, 99, 9);
    AddPicture("Сандро.bmp", kKnightColor, 60, 3);
    AddPicture("Агар.bmp", kWarlockColor, 11, 8);
    AddPicture("ошибка.bmp", kNoClassColor, 7, 0);
    // The portrait alone: every position read lies outside it.
    WriteBytes(Subfolder() + "Тсабу.bmp", [] {
        const auto bytes = EncodeBmp(Image(101, 93, kKnightColor));
        return std::string(bytes.begin(), bytes.end());
    }());
    AddAttributes(Subfolder() + "Луна.bmp", FILE_ATTRIBUTE_HIDDEN);
    AddAttributes(Subfolder() + "Сандро.bmp", FILE_ATTRIBUTE_READONLY);
    AddAttributes(Subfolder() + "Агар.bmp",
                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    const std::map<std::string, std::string> expected{
        {"Луна.bmp", "колдунья    \t 5\tфея       \t1\tгном    \tsorceress1\tЛуна.bmp"},
        {"Гем.BMP", "варвар      \t99\tгоблин    \t9\tорк     \tbarbarian1\tГем.BMP"},
        {"Сандро.bmp", "рыцарь      \t60\tкрестьянин\t3\tлучник  \t   knight1\tСандро.bmp"},
        {"Агар.bmp", "чернокнижник\t11\tкентавр   \t8\tгоргулья\t   wizard1\tАгар.bmp"},
        {"ошибка.bmp", "ошибка      \t 7\tошибка    \t0\tошибка  \t    error0\tошибка.bmp"},
        {"Тсабу.bmp", "ошибка      \t 0\tошибка    \t0\tошибка  \t    error0\tТсабу.bmp"},
    };

    ASSERT_EQ(Run(), "");
    std::vector<std::string> records;
    for (const std::string& name : PicturesInSearchOrder(Subfolder()))
        records.push_back(expected.at(name));
    ASSERT_EQ(records.size(), expected.size());
    EXPECT_EQ(ReadBytes(Report()), JoinedByLineBreaks(records));
    EXPECT_EQ(counters.sorceress, 1);
    EXPECT_EQ(counters.barbarian, 1);
    EXPECT_EQ(counters.knight, 1);
    EXPECT_EQ(counters.warlock, 1);
}

TEST_F(StatisticsReport, APictureThatCannotBeLoadedEndsTheCommandAndEarlierRecordsStay) {
    struct Case {
        const char* what;
        // Spoils the entry at the path; a handle it returns is held while the command runs.
        std::function<win::FileHandle(const std::string&)> spoil;
        const char* message; // the message begins with it and goes on to name the path
    };
    const auto contents = [](std::string bytes) {
        return [bytes](const std::string& path) {
            WriteBytes(path, bytes);
            return win::FileHandle();
        };
    };
    std::string good = TroopPictureFile(kKnightColor, 12, 3);
    std::string absurdSize = good;
    absurdSize[18] = '\x7F'; // a width of about two thousand million
    absurdSize[21] = '\x7F';
    std::string absurdOffset = good;
    absurdOffset[13] = '\x40'; // pixels said to start past the end
    const Case cases[] = {
        {"empty", contents(""), "Cannot load picture"},
        {"truncated", contents(good.substr(0, good.size() / 2)), "Cannot load picture"},
        {"garbage", contents(std::string(5000, '\xA5')), "Cannot load picture"},
        {"another format", contents("\x89PNG\r\n\x1A\n" + std::string(100, '\0')), "Cannot load picture"},
        {"absurd dimensions", contents(absurdSize), "Cannot load picture"},
        {"absurd pixel offset", contents(absurdOffset), "Cannot load picture"},
        {"a folder",
         [](const std::string& path) {
             ::DeleteFileA(path.c_str());
             EXPECT_TRUE(::CreateDirectoryA(path.c_str(), nullptr));
             return win::FileHandle();
         },
         "Cannot open file"},
        {"locked by another writer",
         [](const std::string& path) {
             return win::FileHandle(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                                  FILE_ATTRIBUTE_NORMAL, nullptr));
         },
         "Cannot open file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder own;
        const std::string dir = own / "5000\\";
        ASSERT_TRUE(::CreateDirectoryA(dir.c_str(), nullptr));
        const std::map<std::string, std::string> pictures{
            {"Сандро.bmp", TroopPictureFile(kSorceressColor, 3, 1)},
            {"Агар.bmp", TroopPictureFile(kWarlockColor, 45, 6)},
            {"Тиро.bmp", TroopPictureFile(kBarbarianColor, 80, 2)},
        };
        const std::map<std::string, std::string> records{
            {"Сандро.bmp", "колдунья    \t 3\tфея       \t1\tгном    \tsorceress1\tСандро.bmp"},
            {"Агар.bmp", "чернокнижник\t45\tкентавр   \t6\tгоргулья\t   wizard1\tАгар.bmp"},
            {"Тиро.bmp", "варвар      \t80\tгоблин    \t2\tорк     \tbarbarian1\tТиро.bmp"},
        };
        for (const auto& [name, bytes] : pictures)
            WriteBytes(dir + name, bytes);
        WriteBytes(dir + "Result5000.txt", "an earlier report");

        // The listed order decides which pictures come before the spoilt one: the middle one.
        const std::vector<std::string> order = PicturesInSearchOrder(dir);
        ASSERT_EQ(order.size(), 3u);
        const win::FileHandle held = c.spoil(dir + order[1]);
        ASSERT_EQ(PicturesInSearchOrder(dir), order);

        ClassCounters ownCounters;
        std::string message;
        try {
            win::WriteStatisticsReport(own.Path(), 0, ownCounters);
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        EXPECT_EQ(message.rfind(std::string(c.message) + " \"" + dir + order[1] + "\". ", 0), 0u) << message;
        // The first record alone: the third picture is never reached.
        EXPECT_EQ(ReadBytes(dir + "Result5000.txt"), records.at(order[0]));
    }
}

TEST_F(StatisticsReport, ARefusedFirstPictureLeavesTheReportUntouched) {
    MakeSubfolder();
    WriteBytes(Subfolder() + "ошибка.bmp", "BM not really");
    WriteBytes(Report(), "an earlier report");
    const std::string message = Run();
    EXPECT_EQ(
        message.rfind("Cannot load picture \"" + Subfolder() + "ошибка.bmp\". Bitmap image is not valid", 0),
        0u)
        << message;
    EXPECT_EQ(ReadBytes(Report()), "an earlier report");
}

TEST_F(StatisticsReport, ASecondCommandEmptiesTheReportAndCountsAfresh) {
    MakeSubfolder();
    WriteBytes(Report(), std::string(10000, 'x'));
    AddPicture("Сандро.bmp", kKnightColor, 31, 5);
    AddPicture("Тиро.bmp", kKnightColor, 1, 7);
    ASSERT_EQ(Run(), "");
    const std::vector<std::string> order = PicturesInSearchOrder(Subfolder());
    ASSERT_EQ(order.size(), 2u);
    const std::map<std::string, std::pair<std::string, int>> counts{{"Сандро.bmp", {"31", 5}},
                                                                    {"Тиро.bmp", {" 1", 7}}};
    const std::string expected =
        KnightRecord(counts.at(order[0]).first, counts.at(order[0]).second, 1, order[0]) + "\r\n" +
        KnightRecord(counts.at(order[1]).first, counts.at(order[1]).second, 2, order[1]);
    EXPECT_EQ(ReadBytes(Report()), expected);

    ASSERT_EQ(Run(), "");
    EXPECT_EQ(ReadBytes(Report()), expected);
    EXPECT_EQ(counters.knight, 2);
}

TEST_F(StatisticsReport, AReportThatCannotBeWrittenEndsTheCommandAndKeepsItsBytes) {
    struct Case {
        const char* what;
        std::function<win::FileHandle(const std::string&)> protect;
    };
    const Case cases[] = {
        {"read-only",
         [](const std::string& path) {
             AddAttributes(path, FILE_ATTRIBUTE_READONLY);
             return win::FileHandle();
         }},
        {"locked",
         [](const std::string& path) {
             return win::FileHandle(::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                                  FILE_ATTRIBUTE_NORMAL, nullptr));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder own;
        const std::string dir = own / "5000\\";
        ASSERT_TRUE(::CreateDirectoryA(dir.c_str(), nullptr));
        WriteBytes(dir + "Сандро.bmp", TroopPictureFile(kKnightColor, 31, 5));
        WriteBytes(dir + "Result5000.txt", "an earlier report");
        {
            const win::FileHandle held = c.protect(dir + "Result5000.txt");
            ClassCounters ownCounters;
            std::string message;
            try {
                win::WriteStatisticsReport(own.Path(), 0, ownCounters);
            } catch (const std::runtime_error& error) {
                message = error.what();
            }
            EXPECT_EQ(message.rfind("Cannot create file \"" + dir + "Result5000.txt\". ", 0), 0u) << message;
            EXPECT_GT(message.size(),
                      std::string("Cannot create file \"" + dir + "Result5000.txt\". ").size());
        }
        EXPECT_EQ(ReadBytes(dir + "Result5000.txt"), "an earlier report");
    }
}

} // namespace
