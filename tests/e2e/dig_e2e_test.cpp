// Whole runs of Zentrik against the stand-in game, driven from outside as a user would:
// what the game receives, what lands in the results folder, and the statistics reports.

#include "core/bmp_reader.h"
#include "support/desktop_capture.h"
#include "support/game_key.h"
#include "support/keyboard.h"
#include "support/process.h"
#include "support/scratch_folder.h"
#include "support/standin_log.h"
#include "support/zentrik_session.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using testing_support::ChildProcess;
using testing_support::EntryNames;
using testing_support::GameKey;
using testing_support::LogLine;
using testing_support::ProgramFolder;
using testing_support::ReadBytes;
using testing_support::ScratchFolder;
using testing_support::WaitForWindow;
using testing_support::WriteBytes;
using testing_support::ZentrikWindow;

constexpr Color kWhite = 0x00FFFFFF;
constexpr DWORD kRunTimeout = 90000;
const std::string kFinished = "Раскопки закончены.";
const std::string kProgress = "Раскопки ";

// "Раскопки " and 1 to 21 dots: the progress text while a run lasts.
bool IsProgressText(const std::string& text) {
    return text.size() >= kProgress.size() + 1 && text.size() <= 30 && text.starts_with(kProgress) &&
           text.find_first_not_of('.', kProgress.size()) == std::string::npos;
}

std::string CounterText(int attempt, int attempts) {
    return std::to_string(attempt) + " из " + std::to_string(attempts);
}

// One line of the stand-in's scenario, with the name Zentrik is to file it under.
struct HeroRow {
    const char* name;
    Color color1, color2, classColor;
    int count1, count2;
};

std::string ScenarioText(const std::vector<HeroRow>& rows) {
    std::string text = "# color1 color2 class count1 count2\n";
    for (const HeroRow& row : rows) {
        char line[96];
        std::snprintf(line, sizeof line, "$%08X $%08X $%08X %d %d\n", row.color1, row.color2, row.classColor,
                      row.count1, row.count2);
        text += line;
    }
    return text;
}

// A save's bytes: every byte value, line breaks and zeros among them.
std::string SaveBytes(char seed) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += static_cast<char>(i * 7 + seed);
    return bytes;
}

FILETIME LastWriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    EXPECT_TRUE(::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) << path;
    return data.ftLastWriteTime;
}

long long Seconds(FILETIME time) {
    return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                  time.dwLowDateTime) /
           10000000;
}

// ---- What the game is to receive ----

struct ScriptSettings {
    int mode;            // 0 or 1
    std::string saveExt; // ".GM1" or ".CGM"
    int hero;            // 0 "Левый", 1 "Правый"
    int castle;          // how many T
};

LogLine Key(const char* kind, WORD vk) {
    return {0, kind, vk, static_cast<int>(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC))};
}

// The events of one attempt, in the order the game receives them; `attempt` counts every
// L the game has seen.
std::vector<LogLine> AttemptEvents(const ScriptSettings& script, int attempt) {
    std::vector<LogLine> events;
    auto key = [&](WORD vk, int times = 1) {
        for (int i = 0; i < times; ++i) {
            events.push_back(Key("KEYDOWN", vk));
            if (vk == 'L')
                events.push_back({0, "ATTEMPT", attempt, 0});
            events.push_back(Key("KEYUP", vk));
        }
    };
    auto button = [&](const char* kind, int x, int y) { events.push_back({0, kind, x, y}); };
    auto click = [&](int x, int y) {
        button("LBUTTONDOWN", x, y);
        button("LBUTTONUP", x, y);
    };
    const bool standard = script.saveExt == ".GM1";
    const int heroX = 260 + 130 * script.hero;

    key('L');
    key(standard ? 'S' : 'C');
    click(470, 65);
    key(VK_RETURN, standard ? 2 : 3);
    click(300, 60);
    click(565, 190);
    click(heroX, 225);
    key(VK_ESCAPE);
    key('S');
    click(325, 105);
    key(VK_RETURN, 3);
    click(20, 380);
    key(VK_RETURN);
    key('T', script.castle);
    key(VK_RETURN);
    click(300, 60);
    if (script.mode == 0) {
        click(565, 190);
        click(heroX, 150);
    } else {
        button("RBUTTONDOWN", 565, 190);
        button("RBUTTONUP", 565, 190);
    }
    key(VK_ESCAPE, 3);
    key('N');
    key(VK_RETURN);
    key(VK_ESCAPE);
    return events;
}

// ---- The report ----

struct ClassLabels {
    const char* label;
    const char* troop1;
    const char* troop2;
    const char* tag;
};

// The expected report of the pictures, in the order given, each named after a row.
std::string ExpectedReport(const std::vector<std::string>& pictures, const std::vector<HeroRow>& rows) {
    const std::map<Color, ClassLabels> classes = {
        {0x002C9038, {"колдунья    ", "фея       ", "гном    ", "sorceress"}},
        {0x00FC7060, {"варвар      ", "гоблин    ", "орк     ", "barbarian"}},
        {0x00F06054, {"рыцарь      ", "крестьянин", "лучник  ", "   knight"}},
        {0x00C4382C, {"чернокнижник", "кентавр   ", "горгулья", "   wizard"}},
    };
    const ClassLabels noClass{"ошибка      ", "ошибка    ", "ошибка  ", "    error"};
    std::map<Color, int> counted;
    std::string report;
    for (const std::string& picture : pictures) {
        const HeroRow* row = nullptr;
        for (const HeroRow& candidate : rows)
            if (picture == std::string(candidate.name) + ".bmp")
                row = &candidate;
        if (!row) {
            ADD_FAILURE() << "no scenario row files " << picture;
            continue;
        }
        const auto found = classes.find(row->classColor);
        const ClassLabels& labels = found == classes.end() ? noClass : found->second;
        const int classCount = found == classes.end() ? 0 : ++counted[row->classColor];
        if (!report.empty())
            report += "\r\n";
        report += std::string(labels.label) + '\t' + (row->count1 < 10 ? " " : "") +
                  std::to_string(row->count1) + '\t' + labels.troop1 + '\t' + std::to_string(row->count2) +
                  '\t' + labels.troop2 + '\t' + labels.tag + std::to_string(classCount) + '\t' + picture;
    }
    return report;
}

// The pictures of a folder in the order the file system lists them.
std::vector<std::string> PicturesInListedOrder(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = ::FindFirstFileA((folder + "*.bmp").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(entry.cFileName);
    while (::FindNextFileA(search, &entry));
    ::FindClose(search);
    return names;
}

// ---- The real things a run needs ----

// The game's install folder: AppPath, and its save folder "Games" holding one save.
class GameFolder {
public:
    GameFolder(const std::string& saveName, const std::string& saveBytes) : saveName_(saveName) {
        ::CreateDirectoryA(AppPath().c_str(), nullptr);
        ::CreateDirectoryA(Games().c_str(), nullptr);
        WriteBytes(SavePath(), saveBytes);
        // An old time, so that a copy that kept it is told from one made now.
        SYSTEMTIME old{2001, 6, 5, 15, 12, 0, 0, 0};
        FILETIME time{};
        ::SystemTimeToFileTime(&old, &time);
        HANDLE file =
            ::CreateFileA(SavePath().c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_TRUE(::SetFileTime(file, nullptr, nullptr, &time));
        ::CloseHandle(file);
    }

    std::string Path(const std::string& name) const { return scratch / name; }
    std::string AppPath() const { return scratch / "Heroes\\"; }
    std::string Games() const { return AppPath() + "Games\\"; }
    const std::string& SaveName() const { return saveName_; }
    std::string SavePath() const { return Games() + saveName_; }

private:
    ScratchFolder scratch;
    std::string saveName_;
};

// The stand-in game showing the scenario's heroes, one a line per attempt, and logging
// what it receives.
class StandInGame {
public:
    StandInGame(const GameFolder& folder, const std::vector<HeroRow>& rows, const std::string& options)
        : logPath_(folder.Path("events.log")) {
        const std::string scenario = folder.Path("scenario.txt");
        WriteBytes(scenario, ScenarioText(rows));
        process_ = std::make_unique<ChildProcess>('"' + ProgramFolder() + "heroes_standin.exe\" --log \"" +
                                                  logPath_ + "\" --scenario \"" + scenario + "\" " + options);
        window_ = WaitForWindow(process_->Id(), "Герои", nullptr, 15000);
    }

    HWND Window() const { return window_; }
    const std::string& LogPath() const { return logPath_; }

private:
    std::string logPath_;
    std::unique_ptr<ChildProcess> process_;
    HWND window_ = nullptr;
};

class RunningZentrik {
public:
    RunningZentrik() : process_('"' + ProgramFolder() + "Zentrik.exe\"") {
        main_ = WaitForWindow(process_.Id(), "TfMain", "Zentrik", 15000);
    }

    HWND Main() const { return main_; }
    DWORD Id() const { return process_.Id(); }
    ZentrikWindow Window() const { return ZentrikWindow(main_); }

    // The user comes back to Zentrik before pressing a button.
    void BringToFront() const {
        ::SetForegroundWindow(main_);
        for (DWORD start = ::GetTickCount();
             ::GetForegroundWindow() != main_ && ::GetTickCount() - start < 5000;)
            ::Sleep(20);
    }

    // Kept for a look by eye in build/win/artifacts.
    void Screenshot(const std::string& name) const {
        BringToFront();
        ::Sleep(300);
        const std::string artifacts = ProgramFolder() + "..\\artifacts\\";
        ::CreateDirectoryA(artifacts.c_str(), nullptr);
        EXPECT_TRUE(testing_support::SaveScreenshot(artifacts + name));
    }

private:
    ChildProcess process_;
    HWND main_ = nullptr;
};

class DigEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::FindWindowA("Герои", nullptr), nullptr) << "a game window is left over";
    }

    // Lays out the game's folder, registers it, and starts the stand-in (unless no rows
    // are given) and Zentrik.
    void Start(const std::string& saveName, const std::vector<HeroRow>& rows, const std::string& gameOptions = "") {
        folder = std::make_unique<GameFolder>(saveName, SaveBytes(static_cast<char>(saveName.size())));
        gameKey.SetAppPath(folder->AppPath());
        if (!rows.empty()) {
            game = std::make_unique<StandInGame>(*folder, rows, gameOptions);
            ASSERT_NE(game->Window(), nullptr) << "the stand-in game did not start";
        }
        zentrik = std::make_unique<RunningZentrik>();
        ASSERT_NE(zentrik->Main(), nullptr) << "Zentrik did not start";
        // Beside the game rather than over it: Zentrik comes to the front when a dig is
        // pressed, and under Wine it may stay above the game for a moment after the run
        // has brought the game forward, where it would take the game's clicks.
        ::SetWindowPos(zentrik->Main(), nullptr, 760, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Once: choosing it again would uncheck it and keep the speed.
        zentrik->Window().SetSpeed(kUltraFastItem);
    }

    // What the status bar showed while a run lasted, each change once.
    struct RunTexts {
        std::vector<std::string> counters;
        std::vector<std::string> progress;
    };

    // Reads the status bar until the run that was started ends. A counter text is taken
    // only between two readings of the progress text, so it is one the run showed while
    // it lasted.
    RunTexts WatchRun() {
        const ZentrikWindow window = zentrik->Window();
        RunTexts seen;
        auto note = [](std::vector<std::string>& texts, const std::string& text) {
            if (texts.empty() || texts.back() != text)
                texts.push_back(text);
        };
        bool started = false;
        for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < kRunTimeout; ::Sleep(20)) {
            if (const std::optional<std::string> box = window.MessageBoxText()) {
                ADD_FAILURE() << "message box: " << *box;
                return seen;
            }
            const std::string before = window.PanelText(1);
            const bool running = before != kFinished && !before.empty();
            if (!running && started)
                return seen;
            if (!running)
                continue;
            started = true;
            const std::string counter = window.PanelText(0);
            const std::string after = window.PanelText(1);
            note(seen.progress, before);
            if (after == kFinished)
                return seen;
            note(seen.progress, after);
            note(seen.counters, counter);
        }
        ADD_FAILURE() << "the run did not end within " << kRunTimeout << " ms";
        return seen;
    }

    // The counter showed these texts while the run lasted, the progress text its dots.
    static void ExpectRunTexts(const RunTexts& seen, const std::vector<std::string>& counters) {
        EXPECT_EQ(seen.counters, counters);
        for (const std::string& text : seen.progress)
            EXPECT_TRUE(IsProgressText(text)) << '"' << text << '"';
    }

    // Presses "Копать" of the mode with Zentrik in front, and watches the run to its end.
    void Dig(int mode, int attempts) {
        const ZentrikWindow window = zentrik->Window();
        window.SetAttempts(attempts);
        zentrik->BringToFront();
        window.PressDig(mode);
        const RunTexts seen = WatchRun();
        std::vector<std::string> counters;
        for (int attempt = 0; attempt < attempts; ++attempt)
            counters.push_back(CounterText(attempt, attempts));
        ExpectRunTexts(seen, counters);
        EXPECT_GE(seen.progress.size(), 2u) << "the dots stood still";
        EXPECT_EQ(window.PanelText(0), CounterText(attempts, attempts));
        EXPECT_EQ(window.PanelText(1), kFinished);
    }

    // Every event the game has received equals the attempts' scripts, one after another.
    void ExpectGameReceived(const std::vector<std::pair<ScriptSettings, int>>& runs) {
        std::vector<LogLine> expected;
        int attempt = 0;
        for (const auto& [script, attempts] : runs)
            for (int i = 0; i < attempts; ++i) {
                const std::vector<LogLine> events = AttemptEvents(script, ++attempt);
                expected.insert(expected.end(), events.begin(), events.end());
            }
        testing_support::WaitForLog(game->LogPath(), expected.size());
        ::Sleep(300); // for anything that comes after
        const std::vector<LogLine> logged = testing_support::ReadLog(game->LogPath());
        std::size_t same = 0;
        int inAttempt = 0;
        for (; same < logged.size() && same < expected.size() && logged[same] == expected[same]; ++same)
            if (expected[same].kind == "ATTEMPT")
                inAttempt = expected[same].a;
        if (same < expected.size())
            ADD_FAILURE() << "event " << same << " of attempt " << inAttempt << ": expected "
                          << expected[same] << ", logged "
                          << (same < logged.size() ? logged[same] : LogLine{0, "nothing"});
        EXPECT_EQ(logged.size(), expected.size());
        EXPECT_TRUE(testing_support::Notes(game->LogPath()).empty());

        // Which speed is in effect, not how fast: from step 10's click to step 12's Esc lie
        // its own 50 ms and the long wait of 2000 ms at "Сверх быстрая"; at "Быстрая" they
        // would be 100 and 2500, 2600 ms in all.
        int longWaits = 0;
        for (std::size_t i = 0; i + 1 < same; ++i)
            if (expected[i].kind == "LBUTTONUP" && expected[i].b == 225) {
                ++longWaits;
                const long long gap = logged[i + 1].ms - logged[i].ms;
                EXPECT_GE(gap, 2000) << "long wait " << longWaits;
                EXPECT_LT(gap, 2600) << "long wait " << longWaits;
            }
        EXPECT_EQ(longWaits, attempt);
    }

    // The run leaves the save as it was and no work copy beside it.
    void ExpectSaveUntouched(const std::set<std::string>& gamesFolder) {
        EXPECT_EQ(ReadBytes(folder->SavePath()), SaveBytes(static_cast<char>(folder->SaveName().size())));
        EXPECT_EQ(EntryNames(folder->Games()), gamesFolder);
    }

    // A filed save copy: the save's bytes and its last-write time.
    void ExpectSaveCopy(const std::string& path) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReadBytes(path), ReadBytes(folder->SavePath()));
        EXPECT_LE(std::llabs(Seconds(LastWriteTime(path)) - Seconds(LastWriteTime(folder->SavePath()))), 2);
    }

    // A filed picture in the layout of mode 0, showing the row's hero.
    static void ExpectPicture(const std::string& path, const HeroRow& row) {
        SCOPED_TRACE(path);
        const std::optional<std::string> bytes = ReadBytes(path);
        ASSERT_TRUE(bytes);
        Image picture;
        try {
            picture =
                DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
        } catch (const BmpError& error) {
            FAIL() << error.what();
        }
        ASSERT_EQ(picture.Width(), 267);
        ASSERT_EQ(picture.Height(), 93);
        for (int column : {101, 184}) {
            int notWhite = 0;
            for (int y = 0; y < 93; ++y)
                notWhite += picture.Pixel(column, y) != kWhite;
            EXPECT_EQ(notWhite, 0) << "pixels of column " << column << " that are not white";
        }
        EXPECT_EQ(picture.Pixel(100, 0), row.color1);
        EXPECT_EQ(picture.Pixel(0, 92), row.color2);
        EXPECT_EQ(picture.Pixel(102, 0), row.classColor);
    }

    // Presses "Статистика" of the mode and compares its report with the pictures' rows.
    void ExpectReport(int mode, const std::string& subfolder, const std::vector<HeroRow>& rows) {
        ASSERT_TRUE(zentrik->Window().Statistics(mode));
        EXPECT_EQ(ReadBytes(subfolder + "Result" + (mode ? "2500" : "5000") + ".txt"),
                  ExpectedReport(PicturesInListedOrder(subfolder), rows));
    }

    GameKey gameKey;
    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<StandInGame> game;
    std::unique_ptr<RunningZentrik> zentrik;
};

TEST_F(DigEndToEnd, Mode0FilesEachHerosPictureAndSaveAndReportsThem) {
    const std::vector<HeroRow> rows = {
        {"Сандро", 0x00101090, 0x00181818, 0x00C4382C, 15, 4},
        {"ошибка", 0x00123456, 0x00654321, 0x00ABCDEF, 21, 9}, // no hero, no class
        {"Лорд Хаарт", 0x00640000, 0x002C2CC0, 0x00C4382C, 7, 0},
    };
    ASSERT_NO_FATAL_FAILURE(Start("SAVE1.GM1", rows));
    // A folder that is not there yet, parents and all.
    const std::string results = folder->Path("Итоги\\Раскопки 1");
    const ZentrikWindow window = zentrik->Window();
    window.SetResultsFolder(results);
    window.SetCastleNumber(2);

    ASSERT_NO_FATAL_FAILURE(Dig(0, 3));
    zentrik->Screenshot("dig_5000.bmp");

    ExpectGameReceived({{{0, ".GM1", 0, 2}, 3}});
    ExpectSaveUntouched({"SAVE1.GM1"});
    const std::string dir5000 = results + "\\5000\\";
    EXPECT_EQ(EntryNames(dir5000),
              (std::set<std::string>{"Сандро.bmp", "Сандро5000.GM1", "ошибка.bmp", "ошибка5000.GM1",
                                     "Лорд Хаарт.bmp", "Лорд Хаарт5000.GM1"}));
    EXPECT_EQ(EntryNames(results + "\\2500"), std::set<std::string>{});
    EXPECT_NE(::GetFileAttributesA((results + "\\2500").c_str()), INVALID_FILE_ATTRIBUTES);
    for (const HeroRow& row : rows) {
        ExpectPicture(dir5000 + row.name + ".bmp", row);
        ExpectSaveCopy(dir5000 + row.name + "5000.GM1");
    }

    ExpectReport(0, dir5000, rows);
}

// Both save kinds: a campaign save and a standard one, whose extension the script and the
// filed copies follow.
class DigEachSaveKind : public DigEndToEnd, public ::testing::WithParamInterface<const char*> {};

TEST_P(DigEachSaveKind, Mode1KeepsOnlyHeroesThatMode0FiledAsCopiesOfTheirPictures) {
    const std::vector<HeroRow> rows = {
        {"Сундакс", 0x00FC7060, 0x000C243C, 0x00FC7060, 48, 2},
        {"Крег Хаг", 0x00000000, 0x00000048, 0x002C9038, 10, 5},
        {"Тсабу", 0x003C3414, 0x003C3414, 0x00F06054, 99, 9}, // met in mode 1 only
    };
    const std::string saveName = GetParam();
    const std::string ext = saveName.substr(saveName.size() - 4);
    ASSERT_NO_FATAL_FAILURE(Start(saveName, rows));
    const ZentrikWindow window = zentrik->Window();
    window.SetHero(1);
    // Results go to the default folder, Games\tmp.
    const std::string dir5000 = folder->Games() + "tmp\\5000\\";
    const std::string dir2500 = folder->Games() + "tmp\\2500\\";

    // Two attempts in mode 0 file the first two rows.
    ASSERT_NO_FATAL_FAILURE(Dig(0, 2));
    EXPECT_EQ(EntryNames(dir5000), (std::set<std::string>{"Сундакс.bmp", "Сундакс5000" + ext, "Крег Хаг.bmp",
                                                          "Крег Хаг5000" + ext}));
    std::map<std::string, std::optional<std::string>> filed5000;
    for (const std::string& name : EntryNames(dir5000))
        filed5000[name] = ReadBytes(dir5000 + name);
    // What an earlier mode-1 attempt left of the hero who is not in 5000.
    WriteBytes(dir2500 + "Тсабу.bmp", "an earlier picture");
    WriteBytes(dir2500 + "Тсабу2500" + ext, "an earlier save copy");

    // Three in mode 1 meet the third row, then the first two again.
    ASSERT_NO_FATAL_FAILURE(Dig(1, 3));
    zentrik->Screenshot("dig_2500" + ext + ".bmp");

    ExpectGameReceived({{{0, ext, 1, 1}, 2}, {{1, ext, 1, 1}, 3}});
    ExpectSaveUntouched({saveName, "tmp"});
    EXPECT_EQ(EntryNames(dir2500), (std::set<std::string>{"Сундакс.bmp", "Сундакс2500" + ext, "Крег Хаг.bmp",
                                                          "Крег Хаг2500" + ext}));
    for (const HeroRow& row : {rows[0], rows[1]}) {
        const std::string name = row.name;
        EXPECT_EQ(ReadBytes(dir2500 + name + ".bmp"), ReadBytes(dir5000 + name + ".bmp")) << name;
        ExpectPicture(dir5000 + name + ".bmp", row);
        ExpectSaveCopy(dir2500 + name + "2500" + ext);
        ExpectSaveCopy(dir5000 + name + "5000" + ext);
    }
    for (const auto& [name, bytes] : filed5000)
        EXPECT_EQ(ReadBytes(dir5000 + name), bytes) << "mode 1 changed " << name << " in 5000";

    ExpectReport(1, dir2500, rows);
}

INSTANTIATE_TEST_SUITE_P(Saves, DigEachSaveKind, ::testing::Values("Кампания.CGM", "Поход.GM1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).ends_with(".CGM") ? "Campaign" : "Standard";
                         });

TEST_F(DigEndToEnd, QWithZentrikInFrontStopsTheRunAfterTheAttemptInProgress) {
    const std::vector<HeroRow> rows = {
        {"Сандро", 0x00101090, 0x00181818, 0x00C4382C, 15, 4},
        {"Лорд Хаарт", 0x00640000, 0x002C2CC0, 0x00C4382C, 7, 0},
        {"Сундакс", 0x00FC7060, 0x000C243C, 0x00FC7060, 48, 2},
        {"Крег Хаг", 0x00000000, 0x00000048, 0x002C9038, 10, 5},
        {"Тсабу", 0x003C3414, 0x003C3414, 0x00F06054, 99, 9},
    };
    // Under Wine a window comes to the front only when its thread takes messages, which the
    // run does only at its clicks, and each click would bring the game forward again: here
    // the game's clicks leave Zentrik in front.
    ASSERT_NO_FATAL_FAILURE(Start("SAVE1.GM1", rows, "--click-activates 0"));
    const std::string results = folder->Path("Results");
    const ZentrikWindow window = zentrik->Window();
    window.SetResultsFolder(results);
    window.SetAttempts(5);
    zentrik->BringToFront();
    window.PressDig(0);

    // Steps 8 to 10 of attempt 2 are three clicks, 100 ms with no key: Zentrik comes to the
    // front at their first pump and takes the Q at a later one; the game is back in front
    // before the long wait ends and step 12 sends its Esc.
    const ScriptSettings script{0, ".GM1", 0, 1};
    const std::vector<LogLine> attempt2 = AttemptEvents(script, 2);
    const auto step8 = std::find(attempt2.begin(), attempt2.end(), LogLine{0, "LBUTTONDOWN", 300, 60});
    const std::size_t beforeStep8 = AttemptEvents(script, 1).size() + (step8 - attempt2.begin());
    auto logged = [&](std::size_t events) {
        return testing_support::WaitUntil(
            [&] { return testing_support::ReadLog(game->LogPath()).size() >= events; }, 30000);
    };
    ASSERT_TRUE(logged(beforeStep8)) << "attempt 2 did not reach step 8";
    ASSERT_TRUE(testing_support::BringToFront(zentrik->Main())) << "Zentrik did not come to the front";
    testing_support::PressKeys({'Q'});
    ASSERT_TRUE(logged(beforeStep8 + 6)) << "attempt 2 did not reach step 10";
    ASSERT_TRUE(testing_support::BringToFront(game->Window())) << "the game did not come back to the front";

    const RunTexts seen = WatchRun();
    ExpectRunTexts(seen, {CounterText(1, 5)});
    EXPECT_EQ(seen.progress.size(), 1u) << "the dots went on after the stop";
    EXPECT_EQ(window.PanelText(0), CounterText(2, 5));
    EXPECT_EQ(window.PanelText(1), kFinished);
    // Attempt 2 to its last key, and nothing after it.
    ExpectGameReceived({{script, 2}});
    EXPECT_EQ(EntryNames(results + "\\5000"), (std::set<std::string>{"Сандро.bmp", "Сандро5000.GM1",
                                                                     "Лорд Хаарт.bmp", "Лорд Хаарт5000.GM1"}));
    ExpectSaveUntouched({"SAVE1.GM1"});
}

TEST_F(DigEndToEnd, WithoutTheGameDigSaysSoAndMakesNoFolder) {
    ASSERT_NO_FATAL_FAILURE(Start("SAVE1.GM1", {}));
    const std::string results = folder->Path("Results");
    const ZentrikWindow window = zentrik->Window();
    window.SetResultsFolder(results);

    std::string box;
    EXPECT_FALSE(window.Dig(0, 10000, &box));
    EXPECT_EQ(box, "Окно героев не найдено.");
    HWND messageBox = WaitForWindow(zentrik->Id(), "#32770", "Zentrik", 1000);
    ASSERT_NE(messageBox, nullptr);
    EXPECT_EQ(::GetFileAttributesA(results.c_str()), INVALID_FILE_ATTRIBUTES);
    ExpectSaveUntouched({"SAVE1.GM1"});

    ::PostMessageA(messageBox, WM_COMMAND, IDOK, 0);
    for (DWORD start = ::GetTickCount(); ::IsWindow(messageBox) && ::GetTickCount() - start < 5000;)
        ::Sleep(20);
    EXPECT_FALSE(::IsWindow(messageBox));
    EXPECT_EQ(window.PanelText(0), "");
    EXPECT_EQ(window.PanelText(1), "");
    EXPECT_EQ(::GetFileAttributesA(results.c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
