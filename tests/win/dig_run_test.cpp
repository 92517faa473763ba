// The run against a recording desktop and a fake main window, on real folders.

#include "core/recording_desktop.h"
#include "fake_run_host.h"
#include "run_test_helpers.h"
#include "support/scratch_folder.h"
#include "win/dig_run.h"
#include "win/file_ops.h"
#include "win/file_search.h"
#include "win/save_search.h"
#include "win/win32_desktop.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

// <windows.h> makes FindWindow a macro; here it names the desktop's event.
#undef FindWindow

namespace {

using run_testing::CurrentFolder;
using run_testing::FailureOf;
using run_testing::HeldOpen;
using run_testing::LastWriteTicks;
using run_testing::PatternBytes;
using run_testing::StartsWith;
using testing_support::EntryNames;
using testing_support::ReadBytes;
using testing_support::ScratchFolder;
using testing_support::WriteBytes;
using Names = std::set<std::string>;
using Changes = std::vector<std::string>;

constexpr WindowHandle kGame = 42;
const WindowRectangle kGameRect{100, 50, 740, 530};
const char kDone[] = "Раскопки закончены.";

// One run's world: a scratch folder with the game's save folder "Games" and the results
// folder "tmp", the recording desktop showing a game window, and the fake main window.
struct RunRig {
    RunRig() {
        desktop.gameWindow = kGame;
        desktop.gameRect = kGameRect;
        host.gamesDir = folder / "Games";
        host.saveDir = folder / "tmp";
        ::CreateDirectoryA(host.gamesDir.c_str(), nullptr);
    }

    std::string Games(const std::string& name) const { return host.gamesDir + "\\" + name; }
    std::string Results(const std::string& subFolder) const { return host.saveDir + "\\" + subFolder + "\\"; }

    int Count(DesktopEvent::Kind kind) const {
        return static_cast<int>(std::count_if(desktop.events.begin(), desktop.events.end(),
                                              [kind](const DesktopEvent& e) { return e.kind == kind; }));
    }
    int Grabs() const { return Count(DesktopEvent::Kind::Grab); }
    // A pump right after a grab is the capture step's own.
    bool AtCapturePump() const {
        const auto& e = desktop.events;
        return e.size() >= 2 && e[e.size() - 2].kind == DesktopEvent::Kind::Grab;
    }
    // What the run did to the fake window from the given change on.
    Changes ChangesFrom(std::size_t first) const {
        return Changes(host.changes.begin() +
                           static_cast<std::ptrdiff_t>(std::min(first, host.changes.size())),
                       host.changes.end());
    }
    Changes LastChanges(std::size_t count) const {
        return ChangesFrom(host.changes.size() - std::min(count, host.changes.size()));
    }

    ScratchFolder folder;
    RecordingDesktop desktop;
    FakeRunHost host;
    win::DigRun run{desktop, host};
};

const Changes kCleanUp{"timer 0", std::string("panel1 ") + kDone, "running 0"};

class DigRunTest : public testing::Test, protected RunRig {};

TEST_F(DigRunTest, NoGameWindowShowsTheMessageAndChangesNothingElse) {
    desktop.gameWindow = 0;
    host.gameWindow = 7;
    host.panels[0] = "2 из 2";
    host.panels[1] = kDone;
    WriteBytes(Games("SAVE1.GM1"), "save");

    run.Dig(0);

    EXPECT_EQ(host.changes, (Changes{"window 0", "message Окно героев не найдено."}));
    ASSERT_EQ(desktop.events.size(), 1u);
    EXPECT_EQ(desktop.events[0].kind, DesktopEvent::Kind::FindWindow);
    EXPECT_EQ(desktop.events[0].className, "Герои");
    EXPECT_FALSE(win::DirectoryExists(host.saveDir));
    EXPECT_EQ(EntryNames(host.gamesDir), Names{"SAVE1.GM1"});
    EXPECT_EQ(host.panels[0], "2 из 2");
    EXPECT_FALSE(host.running);
}

TEST_F(DigRunTest, ARunPreparesMakesEveryAttemptFilesItAndCleansUp) {
    const std::string save = Games("SAVE1.GM1");
    const std::string saveBytes = PatternBytes(300 * 1024);
    WriteBytes(save, saveBytes);
    ASSERT_TRUE(run_testing::SetOldLastWriteTime(save));
    const auto saveTime = LastWriteTicks(save);
    host.digTry = 2;
    host.speed = 2;
    std::optional<std::string> workCopyAtStart;
    bool workCopyAtEnd = false;
    host.onChange = [&](const std::string& change) {
        if (change == "timer 1")
            workCopyAtStart = ReadBytes(Games("SAVE1_.GM1"));
        if (change == "running 0")
            workCopyAtEnd = win::FileExists(Games("SAVE1_.GM1"));
    };
    // Others may not write the save while the test holds it: the run only ever reads it.
    const HeldOpen reader(save, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(reader.IsOpen());

    EXPECT_EQ(FailureOf([&] { run.Dig(0); }), "");

    const std::vector<DesktopEvent> preparation{
        {.kind = DesktopEvent::Kind::FindWindow, .className = "Герои"},
        {.kind = DesktopEvent::Kind::BringToFront, .window = kGame},
        DesktopEvent::Pump(),
        {.kind = DesktopEvent::Kind::WindowRect, .window = kGame},
        DesktopEvent::Pump(),
        DesktopEvent::Wait(100),
        DesktopEvent::KeyDown(0x4C, 0x26),
    };
    ASSERT_GE(desktop.events.size(), preparation.size());
    EXPECT_EQ(std::vector<DesktopEvent>(desktop.events.begin(), desktop.events.begin() + 7), preparation);
    EXPECT_EQ(host.changes, (Changes{"window 42", "running 1", "panel0 0 из 2", "panel1 Раскопки ...",
                                     "timer 1", "panel0 1 из 2", "panel0 2 из 2", "timer 0",
                                     std::string("panel1 ") + kDone, "running 0"}));
    EXPECT_EQ(Grabs(), 2);

    const RunState& state = run.State();
    EXPECT_EQ(state.mode, 0);
    EXPECT_EQ(state.gameRect.Left, kGameRect.Left);
    EXPECT_EQ(state.gameRect.Top, kGameRect.Top);
    EXPECT_EQ(state.gameRect.Right, kGameRect.Right);
    EXPECT_EQ(state.gameRect.Bottom, kGameRect.Bottom);
    EXPECT_EQ(state.saveExt, ".GM1");
    EXPECT_EQ(state.workSave, Games("SAVE1_.GM1"));
    EXPECT_EQ(state.attempt, 2);

    // The work copy is a copy of the save for the whole run, deleted last.
    EXPECT_EQ(workCopyAtStart, saveBytes);
    EXPECT_TRUE(workCopyAtEnd);
    EXPECT_EQ(EntryNames(host.gamesDir), Names{"SAVE1.GM1"});
    EXPECT_EQ(ReadBytes(save), saveBytes);
    EXPECT_EQ(LastWriteTicks(save), saveTime);

    EXPECT_TRUE(win::DirectoryExists(Results("2500")));
    EXPECT_EQ(EntryNames(Results("5000")), (Names{"ошибка.bmp", "ошибка5000.GM1"}));
    EXPECT_EQ(ReadBytes(Results("5000") + "ошибка5000.GM1"), saveBytes);
    EXPECT_EQ(LastWriteTicks(Results("5000") + "ошибка5000.GM1"), saveTime);
}

TEST(DigRunSaveSearch, TakesTheFirstFileOfTheStandardKindElseOfTheCampaignKind) {
    struct Case {
        const char* what;
        std::vector<std::string> files; // each holds its own name
        std::vector<std::string> folders;
        const char* taken; // the save the run starts from, or null when none
        const char* saveExt;
        const char* workCopy;
    };
    const Case cases[] = {
        {"standard before campaign", {"B.CGM", "SAVE1.GM1"}, {}, "SAVE1.GM1", ".GM1", "SAVE1_.GM1"},
        {"campaign when no standard", {"B.CGM", "notes.txt"}, {}, "B.CGM", ".CGM", "B_.CGM"},
        {"extension as the run spells it", {"save1.gm1"}, {}, "save1.gm1", ".GM1", "save1_.GM1"},
        {"name of four characters", {".GM1"}, {}, ".GM1", ".GM1", "_.GM1"},
        {"leftover work copy alone", {"SAVE1_.GM1"}, {}, "SAVE1_.GM1", ".GM1", "SAVE1__.GM1"},
        {"a folder is no save", {"B.CGM"}, {"x.GM1"}, "B.CGM", ".CGM", "B_.CGM"},
        {"only a folder", {}, {"x.GM1"}, nullptr, "", ""},
        {"no save", {"SAVE1.GM2", "readme.txt"}, {}, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunRig rig;
        for (const std::string& name : c.files)
            WriteBytes(rig.Games(name), name);
        for (const std::string& name : c.folders)
            ::CreateDirectoryA(rig.Games(name).c_str(), nullptr);
        const Names before = EntryNames(rig.host.gamesDir);

        const std::string failure = FailureOf([&] { rig.run.Dig(0); });

        EXPECT_EQ(EntryNames(rig.host.gamesDir), before);
        EXPECT_TRUE(win::DirectoryExists(rig.Results("5000")));
        EXPECT_TRUE(win::DirectoryExists(rig.Results("2500")));
        if (c.taken) {
            EXPECT_EQ(failure, "");
            EXPECT_EQ(rig.run.State().saveExt, c.saveExt);
            EXPECT_EQ(rig.run.State().workSave, rig.Games(c.workCopy));
            EXPECT_EQ(ReadBytes(rig.Results("5000") + "ошибка5000" + c.saveExt), c.taken);
        } else {
            EXPECT_EQ(failure, "Не найден сейв.");
            EXPECT_EQ(rig.Grabs(), 0);
            // The preparation stops where it failed: the flag stays set, the texts and the
            // timer are not touched.
            EXPECT_EQ(rig.host.changes, (Changes{"window 42", "running 1"}));
        }
    }
}

TEST_F(DigRunTest, AnEmptyGamesFolderNameSearchesNothing) {
    WriteBytes(folder / "SAVE1.GM1", "a save in the current folder");
    const CurrentFolder current(folder.Path());
    host.gamesDir = "";

    EXPECT_EQ(FailureOf([&] { run.Dig(0); }), "Не найден сейв.");
    EXPECT_EQ(Grabs(), 0);
    EXPECT_EQ(EntryNames(folder.Path()), (Names{"Games", "SAVE1.GM1", "tmp"}));
}

// A work copy left by a killed run matches the save's mask; which of the two the run takes
// is the platform's order.
TEST_F(DigRunTest, ALeftoverWorkCopyIsTakenWhenTheSearchYieldsItFirst) {
    WriteBytes(Games("SAVE1.GM1"), "save");
    WriteBytes(Games("SAVE1_.GM1"), "leftover");
    const auto first = win::FindFirstMatch(Games("*.GM1"));
    ASSERT_TRUE(first);

    run.Dig(0);

    if (first->name == "SAVE1_.GM1") {
        EXPECT_EQ(run.State().workSave, Games("SAVE1__.GM1"));
        EXPECT_EQ(ReadBytes(Results("5000") + "ошибка5000.GM1"), "leftover");
        EXPECT_EQ(EntryNames(host.gamesDir), (Names{"SAVE1.GM1", "SAVE1_.GM1"}));
    } else {
        // The new work copy replaced the leftover and was deleted with the run.
        EXPECT_EQ(run.State().workSave, Games("SAVE1_.GM1"));
        EXPECT_EQ(ReadBytes(Results("5000") + "ошибка5000.GM1"), "save");
        EXPECT_EQ(EntryNames(host.gamesDir), Names{"SAVE1.GM1"});
    }
}

TEST_F(DigRunTest, NoAttemptsStillPreparesInFullAndCleansUpAtOnce) {
    WriteBytes(Games("SAVE1.GM1"), "save");
    host.digTry = 0;
    bool workCopyMade = false;
    host.onChange = [&](const std::string& change) {
        if (change == "timer 1")
            workCopyMade = ReadBytes(Games("SAVE1_.GM1")) == "save";
    };

    run.Dig(1);

    EXPECT_TRUE(workCopyMade);
    EXPECT_EQ(host.changes, (Changes{"window 42", "running 1", "panel0 0 из 0", "panel1 Раскопки ...",
                                     "timer 1", "timer 0", std::string("panel1 ") + kDone, "running 0"}));
    EXPECT_EQ(Count(DesktopEvent::Kind::BringToFront), 1);
    EXPECT_EQ(Grabs(), 0);
    EXPECT_TRUE(win::DirectoryExists(Results("5000")));
    EXPECT_TRUE(win::DirectoryExists(Results("2500")));
    EXPECT_EQ(EntryNames(host.gamesDir), Names{"SAVE1.GM1"});
}

TEST(DigRunStop, AStopDuringAnAttemptLetsItEndAndMakesNoFurtherOne) {
    for (int stopAt : {1, 2, 3}) {
        SCOPED_TRACE(stopAt);
        RunRig rig;
        WriteBytes(rig.Games("SAVE1.GM1"), "save");
        rig.host.digTry = 3;
        rig.desktop.onPump = [&] {
            if (rig.AtCapturePump() && rig.Grabs() == stopAt)
                win::DigRun::Stop(rig.host);
        };

        rig.run.Dig(0);

        EXPECT_EQ(rig.Grabs(), stopAt);
        EXPECT_EQ(rig.host.panels[0], std::to_string(stopAt) + " из 3");
        EXPECT_EQ(rig.LastChanges(4)[0], "panel0 " + std::to_string(stopAt) + " из 3");
        EXPECT_EQ(rig.LastChanges(3), kCleanUp);
        // The stopped attempt played its closing keys after the capture.
        EXPECT_EQ(rig.desktop.events.back(), DesktopEvent::Wait(50));
        EXPECT_EQ(rig.desktop.events[rig.desktop.events.size() - 2], DesktopEvent::KeyUp(0x1B, 0x01));
    }
}

TEST_F(DigRunTest, AChangedNumberOfAttemptsOnlyChangesTheTotalShown) {
    WriteBytes(Games("SAVE1.GM1"), "save");
    host.digTry = 5;
    desktop.onPump = [&] {
        if (host.timerEnabled)
            host.digTry = 3;
    };

    run.Dig(0);

    EXPECT_EQ(Grabs(), 5);
    EXPECT_EQ(ChangesFrom(2), (Changes{"panel0 0 из 5", "panel1 Раскопки ...", "timer 1", "panel0 1 из 3",
                                       "panel0 2 из 3", "panel0 3 из 3", "panel0 4 из 3", "panel0 5 из 3",
                                       "timer 0", std::string("panel1 ") + kDone, "running 0"}));
}

TEST_F(DigRunTest, ProgressDotsGrowToThirtyCharactersThenStartAgain) {
    host.running = true;
    host.panels[1] = "Раскопки ...";
    for (int tick = 1; tick <= 18; ++tick)
        win::DigRun::AnimateProgress(host);
    EXPECT_EQ(host.panels[1], "Раскопки " + std::string(21, '.'));
    EXPECT_EQ(host.panels[1].size(), 30u);
    win::DigRun::AnimateProgress(host);
    EXPECT_EQ(host.panels[1], "Раскопки .");
    for (int tick = 1; tick <= 20; ++tick)
        win::DigRun::AnimateProgress(host);
    EXPECT_EQ(host.panels[1].size(), 30u);
    win::DigRun::AnimateProgress(host);
    EXPECT_EQ(host.panels[1], "Раскопки .");

    host.running = false;
    const std::size_t changes = host.changes.size();
    win::DigRun::AnimateProgress(host);
    EXPECT_EQ(host.panels[1], "Раскопки .");
    EXPECT_EQ(host.changes.size(), changes);
}

TEST(DigRunFailure, AFailingAttemptEndsTheRunAfterTheCleanUp) {
    struct Case {
        int failAt;
        const char* counter; // panel 0 afterwards: the last attempt that ended normally
    };
    for (const Case c : {Case{1, "0 из 3"}, Case{2, "1 из 3"}}) {
        SCOPED_TRACE(c.failAt);
        RunRig rig;
        WriteBytes(rig.Games("SAVE1.GM1"), "save");
        rig.host.digTry = 3;
        const std::string gone = rig.folder / "gone";
        // The results folder changed at the capture's pump to one that does not exist.
        rig.desktop.onPump = [&] {
            if (rig.AtCapturePump() && rig.Grabs() == c.failAt)
                rig.host.saveDir = gone;
        };

        const std::string failure = FailureOf([&] { rig.run.Dig(0); });

        EXPECT_TRUE(StartsWith(failure, "Cannot create file \"" + gone + "\\5000\\ошибка.bmp\". "))
            << failure;
        EXPECT_EQ(rig.Grabs(), c.failAt);
        EXPECT_EQ(rig.host.panels[0], c.counter);
        EXPECT_EQ(rig.LastChanges(3), kCleanUp);
        EXPECT_FALSE(rig.host.timerEnabled);
        EXPECT_EQ(EntryNames(rig.host.gamesDir), Names{"SAVE1.GM1"});
        EXPECT_FALSE(win::DirectoryExists(gone));
    }
}

TEST_F(DigRunTest, AResultsFolderThatCannotBeMadeFailsOnlyAtTheFiling) {
    WriteBytes(Games("SAVE1.GM1"), "save");
    WriteBytes(folder / "blocker", "a file where a folder should be");
    host.saveDir = folder / "blocker\\results";
    host.digTry = 2;

    const std::string failure = FailureOf([&] { run.Dig(0); });

    EXPECT_TRUE(StartsWith(failure, "Cannot create file \"" + host.saveDir + "\\5000\\ошибка.bmp\". "))
        << failure;
    EXPECT_EQ(Grabs(), 1);
    EXPECT_EQ(host.panels[0], "0 из 2");
    EXPECT_EQ(LastChanges(3), kCleanUp);
    EXPECT_EQ(EntryNames(host.gamesDir), Names{"SAVE1.GM1"});
}

TEST(DigRunWorkCopy, AFailingCopyOfTheSaveLeavesNoPartialWorkCopyAndStartsNoAttempt) {
    struct Case {
        const char* what;
        bool leftover; // a read-only work copy left by an earlier run
        bool saveLocked;
    };
    for (const Case c : {Case{"save locked", false, true}, Case{"read-only leftover", true, false}}) {
        SCOPED_TRACE(c.what);
        RunRig rig;
        const std::string save = rig.Games("SAVE1.GM1");
        const std::string workCopy = rig.Games("SAVE1_.GM1");
        WriteBytes(save, PatternBytes(200 * 1024));
        if (c.leftover) {
            WriteBytes(workCopy, "leftover");
            ASSERT_TRUE(run_testing::MakeReadOnly(workCopy));
            if (win::FindFirstMatch(rig.Games("*.GM1"))->name != "SAVE1.GM1")
                GTEST_SKIP() << "the platform yields the leftover first";
        }
        const Names before = EntryNames(rig.host.gamesDir);
        std::optional<HeldOpen> writer;
        if (c.saveLocked)
            writer.emplace(save, GENERIC_READ | GENERIC_WRITE, 0);

        const std::string failure = FailureOf([&] { rig.run.Dig(0); });

        EXPECT_EQ(failure, c.saveLocked ? "Cannot open file " + save : "Cannot create file " + workCopy);
        EXPECT_EQ(EntryNames(rig.host.gamesDir), before);
        if (c.leftover) {
            EXPECT_EQ(ReadBytes(workCopy), "leftover");
        }
        writer.reset();
        EXPECT_EQ(ReadBytes(save), PatternBytes(200 * 1024));
        EXPECT_EQ(rig.Grabs(), 0);
        EXPECT_EQ(rig.host.changes, (Changes{"window 42", "running 1"}));
    }
}

TEST_F(DigRunTest, AWorkCopyThatCannotBeDeletedStaysSilently) {
    WriteBytes(Games("SAVE1.GM1"), "save");
    std::optional<HeldOpen> holder;
    desktop.onPump = [&] {
        if (AtCapturePump())
            holder.emplace(Games("SAVE1_.GM1"), GENERIC_READ, FILE_SHARE_READ);
    };

    EXPECT_EQ(FailureOf([&] { run.Dig(0); }), "");

    ASSERT_TRUE(holder && holder->IsOpen());
    EXPECT_EQ(LastChanges(3), kCleanUp);
    holder.reset();
    EXPECT_EQ(EntryNames(host.gamesDir), (Names{"SAVE1.GM1", "SAVE1_.GM1"}));
}

TEST_F(DigRunTest, ADigGivenDuringARunIsIgnored) {
    WriteBytes(Games("SAVE1.GM1"), "save");
    host.digTry = 2;
    int nestedDigs = 0;
    desktop.onPump = [&] {
        if (host.timerEnabled && nestedDigs < 3) {
            ++nestedDigs;
            EXPECT_TRUE(win::DigRun::InProgress());
            run.Dig(1);
            win::DigRun another(desktop, host);
            another.Dig(0);
        }
    };

    run.Dig(0);

    EXPECT_EQ(nestedDigs, 3);
    EXPECT_EQ(Count(DesktopEvent::Kind::FindWindow), 1);
    EXPECT_EQ(Grabs(), 2);
    EXPECT_EQ(run.State().mode, 0);
    EXPECT_EQ(host.changes, (Changes{"window 42", "running 1", "panel0 0 из 2", "panel1 Раскопки ...",
                                     "timer 1", "panel0 1 из 2", "panel0 2 из 2", "timer 0",
                                     std::string("panel1 ") + kDone, "running 0"}));
    EXPECT_FALSE(win::DigRun::InProgress());

    // Once it has ended, the next dig runs.
    desktop.onPump = nullptr;
    host.digTry = 0;
    run.Dig(1);
    EXPECT_EQ(Count(DesktopEvent::Kind::FindWindow), 2);
    EXPECT_EQ(run.State().mode, 1);
}

// --- against a real window of the game's class on the session's display ---------------------

constexpr int kLeft = 120, kTop = 90, kWidth = 400, kHeight = 300;

LRESULT CALLBACK GameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(DigRunTest, AMinimisedGameWindowIsRestoredBeforeItsRectangleIsRead) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = GameProcedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = win::GameWindowClass;
    ASSERT_NE(::RegisterClassA(&windowClass), 0);
    HWND game = ::CreateWindowExA(0, win::GameWindowClass, "", WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth,
                                  kHeight, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(game, nullptr);
    ::ShowWindow(game, SW_MINIMIZE);
    ASSERT_TRUE(::IsIconic(game));
    WriteBytes(Games("SAVE1.GM1"), "save");
    host.digTry = 0;
    Win32Desktop windows;
    win::DigRun realRun(windows, host);

    realRun.Dig(0);

    EXPECT_EQ(host.gameWindow, Win32Desktop::FromHwnd(game));
    EXPECT_FALSE(::IsIconic(game));
    const GameRect rect = realRun.State().gameRect;
    EXPECT_EQ(rect.Left, kLeft);
    EXPECT_EQ(rect.Top, kTop);
    EXPECT_EQ(rect.Right, kLeft + kWidth);
    EXPECT_EQ(rect.Bottom, kTop + kHeight);
    ::DestroyWindow(game);
    ::UnregisterClassA(win::GameWindowClass, ::GetModuleHandleA(nullptr));
}

} // namespace
