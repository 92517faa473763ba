// Runs whose game window does not stay in front: the game killed or minimised mid-run, and
// Zentrik itself brought to the front while an attempt goes on. Whatever happens, the
// script's keys and clicks reach the game or nothing.

#include "dig_fixture.h"
#include "support/window_geometry.h"

namespace {

using namespace dig_e2e;

const std::vector<HeroRow> kRows = {
    {"Сандро", 0x00101090, 0x00181818, 0x00C4382C, 15, 4},
    {"Лорд Хаарт", 0x00640000, 0x002C2CC0, 0x00C4382C, 7, 0},
    {"Сундакс", 0x00FC7060, 0x000C243C, 0x00FC7060, 48, 2},
    {"Крег Хаг", 0x00000000, 0x00000048, 0x002C9038, 10, 5},
    {"Тсабу", 0x003C3414, 0x003C3414, 0x00F06054, 99, 9},
};
const ScriptSettings kScript{0, ".GM1", 0, 1};

// How many events the game has logged once it has received `event` of that attempt.
std::size_t EventsUpTo(int attempt, const LogLine& event) {
    std::size_t count = 0;
    for (int earlier = 1; earlier < attempt; ++earlier)
        count += AttemptEvents(kScript, earlier).size();
    const std::vector<LogLine> events = AttemptEvents(kScript, attempt);
    const auto found = std::find(events.begin(), events.end(), event);
    EXPECT_NE(found, events.end()) << event;
    return count + static_cast<std::size_t>(found - events.begin()) + 1;
}

bool Logged(const std::string& log, std::size_t events) {
    return testing_support::WaitUntil([&] { return testing_support::ReadLog(log).size() >= events; }, 30000);
}

BOOL CALLBACK CollectSettingText(HWND child, LPARAM texts) {
    char className[64] = {};
    ::GetClassNameA(child, className, sizeof className);
    if (std::string(className) == "Edit" || std::string(className) == "ComboBox")
        reinterpret_cast<std::vector<std::string>*>(texts)->push_back(std::string(className) + ": " +
                                                                      testing_support::ControlText(child));
    return TRUE;
}

// The text of every edit box and list of the window: the settings a user sees.
std::vector<std::string> SettingTexts(HWND main) {
    std::vector<std::string> texts;
    ::EnumChildWindows(main, &CollectSettingText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

class GameWindowEndToEnd : public DigEndToEnd {
protected:
    // The game of kRows and Zentrik, set for a run of that many attempts filing into
    // `results`.
    void StartFor(int attempts, const std::string& gameOptions = "") {
        ASSERT_NO_FATAL_FAILURE(Start("SAVE1.GM1", kRows, gameOptions));
        results = folder->Path("Results");
        zentrik->Window().SetResultsFolder(results);
        zentrik->Window().SetAttempts(attempts);
    }

    // "Копать" of "Копать за 5000", pressed with Zentrik in front as the user does.
    void PressDig() const {
        zentrik->BringToFront();
        zentrik->Window().PressDig(0);
    }

    // Waits for the message box a failed run ends with; its text, or empty on time-out.
    std::string WaitForMessageBox() const {
        std::string text;
        testing_support::WaitUntil(
            [&] {
                text = zentrik->Window().MessageBoxText().value_or("");
                return !text.empty();
            },
            15000);
        return text;
    }

    // A run of 3 that failed in attempt 2 shows the message only after its clean-up: the
    // counter of the one whole attempt, the closing text, no work copy, the save as it was,
    // attempt 1's files alone. Nothing reached the witness.
    void ExpectRunEndedInAttemptTwo(const std::string& message, const StandInGame& witness) {
        EXPECT_EQ(WaitForMessageBox(), message);
        const ZentrikWindow window = zentrik->Window();
        EXPECT_EQ(window.PanelText(0), CounterText(1, 3));
        EXPECT_EQ(window.PanelText(1), kFinished);
        ExpectSaveUntouched({"SAVE1.GM1"});
        EXPECT_EQ(EntryNames(results + "\\5000"), (std::set<std::string>{"Сандро.bmp", "Сандро5000.GM1"}));
        ::Sleep(500); // anything still on its way
        EXPECT_EQ(testing_support::ReadLog(witness.LogPath()), std::vector<LogLine>{});
    }

    void CloseMessageBox() const {
        HWND box = WaitForWindow(zentrik->Id(), "#32770", "Zentrik", 1000);
        ASSERT_NE(box, nullptr);
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(testing_support::WaitUntil([&] { return !::IsWindow(box); }, 5000));
    }

    std::string results;
};

TEST_F(GameWindowEndToEnd, GameKilledMidRunEndsTheRunAndNothingReachesTheWindowLeftInFront) {
    ASSERT_NO_FATAL_FAILURE(StartFor(3));
    // Where the game stood: it takes the game's clicks and keys once the game is gone.
    StandInGame witness(*folder, {}, "", "Свидетель");
    ASSERT_NE(witness.Window(), nullptr);
    const ZentrikWindow window = zentrik->Window();
    PressDig();

    // Killed in the long wait of attempt 2, after its hero click, with the witness brought
    // to the front in its place.
    ASSERT_TRUE(Logged(game->LogPath(), EventsUpTo(2, {0, "LBUTTONUP", 260, 225})))
        << "attempt 2 did not begin";
    ASSERT_TRUE(game->Kill());
    ASSERT_TRUE(testing_support::BringToFront(witness.Window())) << "the witness did not come to the front";

    ExpectRunEndedInAttemptTwo("Окно героев не найдено.", witness);
    ASSERT_NO_FATAL_FAILURE(CloseMessageBox());
    // The run is over: the dots stand still and no message follows.
    ::Sleep(300);
    EXPECT_EQ(window.PanelText(1), kFinished);
    EXPECT_EQ(window.MessageBoxText(), std::nullopt);
    EXPECT_EQ(testing_support::ReadLog(witness.LogPath()), std::vector<LogLine>{});
}

TEST_F(GameWindowEndToEnd, WindowLaidOverTheGameEndsTheRunAndReceivesNoClick) {
    ASSERT_NO_FATAL_FAILURE(StartFor(3));
    // Always on top and never in front, as a pinned player or a notification: it starts
    // below the game and Zentrik, away from every point the run clicks.
    StandInGame cover(*folder, {}, "--on-top 1 --x 0 --y 650", "Поверх");
    ASSERT_NE(cover.Window(), nullptr);
    const ZentrikWindow window = zentrik->Window();
    // Steps of 200 ms: time for this test to lay the window over the game between attempt
    // 1's filing and attempt 2's click at the town, even on a busy machine.
    window.SetSpeed(kNormalItem);
    PressDig();

    // Once attempt 1 is filed, its corner just above and left of the town point, so that it
    // covers the town and the game's lower right, with the game still in front.
    ASSERT_TRUE(testing_support::WaitUntil([&] { return EntryNames(results + "\\5000").size() == 2; }, 30000))
        << "attempt 1 was not filed";
    POINT town{565, 190};
    ::ClientToScreen(game->Window(), &town);
    ::SetWindowPos(cover.Window(), HWND_TOPMOST, town.x - 20, town.y - 20, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);

    ExpectRunEndedInAttemptTwo("Окно героев закрыто другим окном.", cover);
    EXPECT_NE(::GetForegroundWindow(), cover.Window());
    ASSERT_NO_FATAL_FAILURE(CloseMessageBox());
}

TEST_F(GameWindowEndToEnd, GameMinimisedMidRunIsRestoredAndReceivesEveryAttemptWhole) {
    ASSERT_NO_FATAL_FAILURE(StartFor(3));
    const ZentrikWindow window = zentrik->Window();
    PressDig();

    ASSERT_TRUE(Logged(game->LogPath(), EventsUpTo(2, {0, "LBUTTONUP", 260, 225})))
        << "attempt 2 did not begin";
    ::ShowWindow(game->Window(), SW_MINIMIZE);
    EXPECT_TRUE(::IsIconic(game->Window()));

    const RunTexts seen = WatchRun();
    // Watched from attempt 2 on.
    ExpectRunTexts(seen, {CounterText(1, 3), CounterText(2, 3)});
    EXPECT_EQ(window.PanelText(0), CounterText(3, 3));
    EXPECT_FALSE(::IsIconic(game->Window()));
    ExpectGameReceived({{kScript, 3}});
    EXPECT_EQ(EntryNames(results + "\\5000"),
              (std::set<std::string>{"Сандро.bmp", "Сандро5000.GM1", "Лорд Хаарт.bmp", "Лорд Хаарт5000.GM1",
                                     "Сундакс.bmp", "Сундакс5000.GM1"}));
    ExpectSaveUntouched({"SAVE1.GM1"});
}

TEST_F(GameWindowEndToEnd, QWithZentrikInFrontStopsTheRunAfterTheAttemptWhichTheGameReceivesWhole) {
    // Under Wine a window comes to the front only when its thread takes its messages, which
    // the run does at its clicks, and a click on the game would bring the game forward
    // itself: here the game's clicks leave Zentrik in front until the run brings the game
    // back.
    ASSERT_NO_FATAL_FAILURE(StartFor(5, "--click-activates 0"));
    const ZentrikWindow window = zentrik->Window();
    // Zentrik then stays in front for a step of 200 ms before the run takes the front back,
    // time enough for this test to press Q on a busy machine.
    window.SetSpeed(kNormalItem);
    const std::vector<std::string> settings = SettingTexts(zentrik->Main());
    PressDig();

    // The user comes back to Zentrik during attempt 2's clicks and presses Q while it is in
    // front, before the run takes the front back for the game.
    ASSERT_TRUE(Logged(game->LogPath(), EventsUpTo(2, {0, "LBUTTONDOWN", 300, 60})))
        << "attempt 2 did not begin";
    ::SetForegroundWindow(zentrik->Main());
    const DWORD start = ::GetTickCount();
    while (::GetForegroundWindow() != zentrik->Main() && ::GetTickCount() - start < 5000)
        ::Sleep(1);
    ASSERT_EQ(::GetForegroundWindow(), zentrik->Main()) << "Zentrik did not come to the front";
    testing_support::PressKeys({'Q'});

    const RunTexts seen = WatchRun();
    ExpectRunTexts(seen, {CounterText(1, 5)});
    EXPECT_EQ(seen.progress.size(), 1u) << "the dots went on after the stop";
    EXPECT_EQ(window.PanelText(0), CounterText(2, 5));
    EXPECT_EQ(window.PanelText(1), kFinished);
    // Attempt 2 to its last key, in the game, and nothing after it; nothing typed into Zentrik.
    ExpectGameReceived({{kScript, 2}}, 4);
    EXPECT_EQ(SettingTexts(zentrik->Main()), settings);
    EXPECT_EQ(
        EntryNames(results + "\\5000"),
        (std::set<std::string>{"Сандро.bmp", "Сандро5000.GM1", "Лорд Хаарт.bmp", "Лорд Хаарт5000.GM1"}));
    ExpectSaveUntouched({"SAVE1.GM1"});
}

} // namespace
