#pragma once
// Whole runs of Zentrik against the stand-in game, driven from outside as a user would: the
// game's folder and registry entry, the stand-in, Zentrik, and what a run is to leave behind.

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

namespace dig_e2e {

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
inline const std::string kFinished = "Раскопки закончены.";
inline const std::string kProgress = "Раскопки ";

// "Раскопки " and 1 to 21 dots: the progress text while a run lasts.
inline bool IsProgressText(const std::string& text) {
    return text.size() >= kProgress.size() + 1 && text.size() <= 30 && text.starts_with(kProgress) &&
           text.find_first_not_of('.', kProgress.size()) == std::string::npos;
}

inline std::string CounterText(int attempt, int attempts) {
    return std::to_string(attempt) + " из " + std::to_string(attempts);
}

// One line of the stand-in's scenario, with the name Zentrik is to file it under.
struct HeroRow {
    const char* name;
    Color color1, color2, classColor;
    int count1, count2;
};

inline std::string ScenarioText(const std::vector<HeroRow>& rows) {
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
inline std::string SaveBytes(char seed) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += static_cast<char>(i * 7 + seed);
    return bytes;
}

inline FILETIME LastWriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    EXPECT_TRUE(::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) << path;
    return data.ftLastWriteTime;
}

inline long long Seconds(FILETIME time) {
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

inline LogLine Key(const char* kind, WORD vk) {
    return {0, kind, vk, static_cast<int>(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC))};
}

// The events of one attempt, in the order the game receives them; `attempt` counts every
// L the game has seen.
inline std::vector<LogLine> AttemptEvents(const ScriptSettings& script, int attempt) {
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
inline std::string ExpectedReport(const std::vector<std::string>& pictures,
                                  const std::vector<HeroRow>& rows) {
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
inline std::vector<std::string> PicturesInListedOrder(const std::string& folder) {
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
// what it receives. Under another window class it is no game: only a window that logs
// whatever input reaches it.
class StandInGame {
public:
    StandInGame(const GameFolder& folder, const std::vector<HeroRow>& rows, const std::string& options,
                const std::string& className = "Герои")
        : logPath_(folder.Path(className + ".log")) {
        const std::string scenario = folder.Path(className + ".txt");
        WriteBytes(scenario, ScenarioText(rows));
        process_ = std::make_unique<ChildProcess>('"' + ProgramFolder() + "heroes_standin.exe\" --log \"" +
                                                  logPath_ + "\" --scenario \"" + scenario + "\" --class \"" +
                                                  className + "\" " + options);
        window_ = WaitForWindow(process_->Id(), className.c_str(), nullptr, 15000);
    }

    HWND Window() const { return window_; }
    const std::string& LogPath() const { return logPath_; }
    // Ends the program at once, as a crash would, and waits until it has gone.
    bool Kill() {
        process_->Terminate();
        return process_->WaitForExit(10000);
    }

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
    void Start(const std::string& saveName, const std::vector<HeroRow>& rows,
               const std::string& gameOptions = "") {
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

    // Every event the game has received equals the attempts' scripts, one after another,
    // sent at the speed factor of "Сверх быстрая" (1) unless another is given.
    void ExpectGameReceived(const std::vector<std::pair<ScriptSettings, int>>& runs, int speed = 1) {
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
        // its own wait and the long wait, 2050 ms in all at "Сверх быстрая", 2600 at
        // "Быстрая", 2700 at "Средняя", 2900 at "Медленная"; each speed's gap lies below the
        // next one's.
        const auto gapAt = [](int factor) { return 50 * factor + std::min(50 * (10 * factor + 30), 2500); };
        const long long shortest = gapAt(speed) - 50, longest = gapAt(2 * speed);
        int longWaits = 0;
        for (std::size_t i = 0; i + 1 < same; ++i)
            if (expected[i].kind == "LBUTTONUP" && expected[i].b == 225) {
                ++longWaits;
                const long long gap = logged[i + 1].ms - logged[i].ms;
                EXPECT_GE(gap, shortest) << "long wait " << longWaits;
                EXPECT_LT(gap, longest) << "long wait " << longWaits;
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

} // namespace dig_e2e
