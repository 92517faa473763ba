#include "core/attempt_script.h"

#include "recording_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using E = DesktopEvent;
using K = DesktopEvent::Kind;
using B = MouseButtonEvent;

constexpr WindowHandle kGame = 7;
constexpr int L = 0x4C, S = 0x53, C = 0x43, N = 0x4E, T = 0x54, Enter = 0x0D, Esc = 0x1B;

struct Settings final : ScriptSettings {
    std::uint8_t speed = 2;
    std::uint8_t hero = 0;
    std::uint8_t castle = 1;
    WindowHandle window = kGame;
    std::string saveExt = ".GM1";

    std::uint8_t Speed() const override { return speed; }
    std::uint8_t Hero() const override { return hero; }
    std::uint8_t CastleNumber() const override { return castle; }
    WindowHandle GameWindow() const override { return window; }
    std::string SaveExt() const override { return saveExt; }
};

class AttemptScriptTest : public testing::Test {
protected:
    // The capture step grabs the screen, so its place shows in the events.
    void Play(int mode) {
        AttemptScript script(desktop, settings, [this](int m) {
            captureModes.push_back(m);
            desktop.GrabScreen();
            if (capture)
                capture();
        });
        script.DigOnce(mode);
    }

    std::vector<int> Keys() const {
        std::vector<int> keys;
        for (const auto& e : desktop.events)
            if (e.kind == K::KeyDown)
                keys.push_back(e.virtualKey);
        return keys;
    }
    long Count(const E& event) const { return std::ranges::count(desktop.events, event); }
    // The client point of every button event of that kind: where the last cursor move put it.
    std::vector<std::pair<int, int>> PointsOf(B button) const {
        std::vector<std::pair<int, int>> points;
        std::pair<int, int> cursor{-1, -1};
        for (const auto& e : desktop.events) {
            if (e.kind == K::CursorMove)
                cursor = {e.x, e.y};
            if (e == E::Button(button))
                points.push_back(cursor);
        }
        return points;
    }
    std::vector<std::uint32_t> Waits() const {
        std::vector<std::uint32_t> waits;
        for (const auto& e : desktop.events)
            if (e.kind == K::Wait)
                waits.push_back(e.milliseconds);
        return waits;
    }
    // The long wait is the one wait that follows another wait directly.
    std::uint32_t LongWait() const {
        const auto& events = desktop.events;
        for (std::size_t i = 1; i < events.size(); ++i)
            if (events[i - 1].kind == K::Wait && events[i].kind == K::Wait)
                return events[i].milliseconds;
        ADD_FAILURE() << "no long wait";
        return 0;
    }
    std::size_t IndexOfCapture() const {
        return std::ranges::find(desktop.events, E{.kind = K::Grab}) - desktop.events.begin();
    }
    void Reset() {
        desktop.events.clear();
        desktop.clock = 0;
        captureModes.clear();
    }

    RecordingDesktop desktop;
    Settings settings;
    std::function<void()> capture;
    std::vector<int> captureModes;
};

struct CountCase {
    int mode;
    const char* saveExt;
    std::uint8_t speed;
    long keyStrokes, leftClicks, rightDowns, rightUps;
    std::uint64_t waits;    // the script's own waits, the capture step not counted
    std::uint32_t longWait; // the wait after the first hero click
};

TEST_F(AttemptScriptTest, EventCountsAndWaitsByModeSaveKindAndSpeed) {
    const CountCase cases[] = {
        {0, ".GM1", 2, 18, 9, 0, 0, 5300, 2500},
        {0, ".CGM", 2, 19, 9, 0, 0, 5400, 2500},
        {1, ".GM1", 2, 18, 7, 1, 1, 5100, 2500},
        {1, ".CGM", 2, 19, 7, 1, 1, 5200, 2500},
        {0, ".GM1", 1, 18, 9, 0, 0, 3400, 2000},
        {1, ".GM1", 1, 18, 7, 1, 1, 3300, 2000},
        {0, ".GM1", 4, 18, 9, 0, 0, 8100, 2500},
        {1, ".CGM", 8, 19, 7, 1, 1, 13300, 2500},
        // Compared exactly: a lower-case extension picks neither save key.
        {0, ".gm1", 2, 17, 9, 0, 0, 5200, 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " " << c.saveExt << " speed " << int{c.speed});
        Reset();
        settings.saveExt = c.saveExt;
        settings.speed = c.speed;
        Play(c.mode);
        EXPECT_EQ(static_cast<long>(Keys().size()), c.keyStrokes);
        EXPECT_EQ(Count(E::Button(B::LeftDown)), c.leftClicks);
        EXPECT_EQ(Count(E::Button(B::LeftUp)), c.leftClicks);
        EXPECT_EQ(Count(E::Button(B::RightDown)), c.rightDowns);
        EXPECT_EQ(Count(E::Button(B::RightUp)), c.rightUps);
        EXPECT_EQ(desktop.clock, c.waits);
        EXPECT_EQ(LongWait(), c.longWait);
        EXPECT_EQ(captureModes, std::vector<int>{c.mode});
    }
}

// The expected events of a script, step by step.
class Steps {
public:
    Steps(const RecordingDesktop& desktop, std::uint8_t speed)
        : scanCodes_(desktop.scanCodes), speed_(speed) {}

    Steps& Key(int vk) {
        const int scan = static_cast<int>(scanCodes_.at(vk));
        Add({E::KeyDown(vk, scan), E::KeyUp(vk, scan), E::Wait(50u * speed_)});
        return *this;
    }
    Steps& Click(int x, int y) { return Click(x, y, speed_); }
    Steps& Click(int x, int y, std::uint8_t speed) {
        Add({E::Move(kGame, x, y), E::Pump(), E::Button(B::LeftDown), E::Pump(), E::Button(B::LeftUp),
             E::Pump(), E::Wait(50u * speed)});
        return *this;
    }
    Steps& Right(B button, int x, int y, std::uint8_t speed) {
        Add({E::Move(kGame, x, y), E::Pump(), E::Button(button), E::Pump(), E::Wait(50u * speed)});
        return *this;
    }
    Steps& Wait(std::uint32_t ms) {
        Add({E::Wait(ms)});
        return *this;
    }
    Steps& Capture() {
        Add({E{.kind = K::Grab}});
        return *this;
    }
    const std::vector<E>& Events() const { return events_; }

private:
    void Add(std::initializer_list<E> events) { events_.insert(events_.end(), events); }

    std::map<int, std::uint32_t> scanCodes_;
    std::uint8_t speed_;
    std::vector<E> events_;
};

TEST_F(AttemptScriptTest, ModeZeroStandardSaveLeftHeroIsExactlyThisSequence) {
    settings.speed = 1;
    Play(0);
    Steps expected(desktop, 1);
    // clang-format off
    expected.Key(L).Key(S).Click(470, 65).Key(Enter).Key(Enter).Click(300, 60).Click(565, 190).Click(260, 225)
        .Wait(2000)
        .Key(Esc).Key(S).Click(325, 105).Key(Enter).Key(Enter).Key(Enter).Click(20, 380).Key(Enter).Key(T)
        .Key(Enter).Click(300, 60).Click(565, 190).Click(260, 150, 2).Capture()
        .Key(Esc).Key(Esc).Key(Esc).Key(N).Key(Enter).Key(Esc);
    // clang-format on
    EXPECT_EQ(desktop.events, expected.Events());
}

TEST_F(AttemptScriptTest, ModeOneCampaignSaveRightHeroIsExactlyThisSequence) {
    settings.saveExt = ".CGM";
    settings.hero = 1;
    settings.castle = 2;
    Play(1);
    Steps expected(desktop, 2);
    // clang-format off
    expected.Key(L).Key(C).Click(470, 65).Key(Enter).Key(Enter).Key(Enter).Click(300, 60).Click(565, 190)
        .Click(390, 225).Wait(2500)
        .Key(Esc).Key(S).Click(325, 105).Key(Enter).Key(Enter).Key(Enter).Click(20, 380).Key(Enter).Key(T).Key(T)
        .Key(Enter).Click(300, 60)
        .Right(B::RightDown, 565, 190, 2).Capture().Right(B::RightUp, 565, 190, 0)
        .Key(Esc).Key(Esc).Key(Esc).Key(N).Key(Enter).Key(Esc);
    // clang-format on
    EXPECT_EQ(desktop.events, expected.Events());
}

TEST_F(AttemptScriptTest, CastleNumberIsHowManyTsComeBetweenTwoEnters) {
    for (std::uint8_t castle : {0, 1, 20}) {
        Reset();
        settings.castle = castle;
        Play(0);
        std::vector<int> expected{L, S, Enter, Enter, Esc, S, Enter, Enter, Enter, Enter};
        expected.insert(expected.end(), castle, T);
        expected.insert(expected.end(), {Enter, Esc, Esc, Esc, N, Enter, Esc});
        EXPECT_EQ(Keys(), expected) << "castle " << int{castle};
    }
}

TEST_F(AttemptScriptTest, HeroChoiceMovesOnlyTheXOfTheTwoHeroClicks) {
    for (auto [hero, x] : {std::pair<std::uint8_t, int>{0, 260}, {1, 390}}) {
        Reset();
        settings.hero = hero;
        Play(0);
        const std::vector<std::pair<int, int>> expected{{470, 65}, {300, 60},  {565, 190},
                                                        {x, 225},  {325, 105}, {20, 380},
                                                        {300, 60}, {565, 190}, {x, 150}};
        EXPECT_EQ(PointsOf(B::LeftDown), expected) << "hero " << int{hero};
    }
}

TEST_F(AttemptScriptTest, ModeOneReleasesRightAfterTheCaptureAndGoesOnWithoutWaiting) {
    settings.speed = 8;
    Play(1);
    const std::size_t capture = IndexOfCapture();
    ASSERT_LT(capture + 6, desktop.events.size());
    const std::vector<E> after(desktop.events.begin() + capture + 1, desktop.events.begin() + capture + 7);
    EXPECT_EQ(after, (std::vector<E>{E::Move(kGame, 565, 190), E::Pump(), E::Button(B::RightUp), E::Pump(),
                                     E::Wait(0), E::KeyDown(Esc, 0x01)}));
    EXPECT_EQ(PointsOf(B::RightDown), (std::vector<std::pair<int, int>>{{565, 190}}));
}

TEST_F(AttemptScriptTest, SettingsChangedAtAPumpApplyFromTheNextStep) {
    int pumps = 0;
    // The first pump is the one after the cursor move of the first click.
    desktop.onPump = [&] {
        if (++pumps == 1) {
            settings.speed = 8;
            settings.window = 77;
            settings.hero = 1;
            settings.castle = 3;
        }
    };
    Play(0);
    const auto waits = Waits();
    ASSERT_GE(waits.size(), 4u);
    EXPECT_EQ(waits[2], 100u) << "the click was sent at the old speed";
    EXPECT_EQ(waits[3], 400u) << "the key after it";
    std::vector<WindowHandle> windows;
    for (const auto& e : desktop.events)
        if (e.kind == K::CursorMove)
            windows.push_back(e.window);
    EXPECT_EQ(windows.front(), kGame);
    EXPECT_TRUE(std::all_of(windows.begin() + 1, windows.end(), [](WindowHandle w) { return w == 77; }));
    EXPECT_EQ(PointsOf(B::LeftDown)[3], (std::pair{390, 225}));
    EXPECT_EQ(std::ranges::count(Keys(), T), 3);
}

TEST_F(AttemptScriptTest, SpeedChangedByTheCaptureStepAppliesToTheClosingKeys) {
    for (int mode : {0, 1}) {
        Reset();
        settings.speed = 2;
        capture = [&] { settings.speed = 4; };
        Play(mode);
        std::vector<std::uint32_t> closing;
        for (std::size_t i = IndexOfCapture(); i < desktop.events.size(); ++i)
            if (desktop.events[i].kind == K::Wait)
                closing.push_back(desktop.events[i].milliseconds);
        std::vector<std::uint32_t> expected(6, 200);
        if (mode == 1)
            expected.insert(expected.begin(), 0); // the release
        EXPECT_EQ(closing, expected) << "mode " << mode;
    }
}

TEST_F(AttemptScriptTest, FailingCaptureLeavesTheAttemptAndModeOneReleasesTheRightButtonFirst) {
    // Where the cursor stands: still on the point where the button went down.
    const std::vector<E> releases{E::Button(B::RightUp), E::Pump(), E::Wait(0)};
    for (int mode : {0, 1}) {
        Reset();
        capture = [] { throw std::runtime_error("сбой"); };
        try {
            Play(mode);
            ADD_FAILURE() << "the failure was swallowed";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "сбой");
        }
        const std::vector<E> after(desktop.events.begin() + IndexOfCapture() + 1, desktop.events.end());
        EXPECT_EQ(after, mode == 1 ? releases : std::vector<E>{}) << "mode " << mode;
    }
}

// ---- The game window looked at before every step ----

// A desktop whose game window stands as `standingAt` says for each look, counted from 0, and
// lies under the cursor as `onWindowAt` says for each look before a button event; the events
// recorded before each look, and before each cursor move, are noted.
class LookingTest : public AttemptScriptTest {
protected:
    void SetUp() override {
        desktop.standing = [this](WindowHandle window) {
            EXPECT_EQ(window, kGame);
            looksAt.push_back(desktop.events.size());
            return standingAt ? standingAt(looksAt.size() - 1) : WindowStanding::InFront;
        };
        desktop.cursorOnWindow = [this](WindowHandle window) {
            EXPECT_EQ(window, kGame);
            checksAt.push_back(desktop.events.size());
            return onWindowAt ? onWindowAt(checksAt.size() - 1) : true;
        };
        desktop.converts = [this](WindowHandle window) {
            EXPECT_EQ(window, kGame);
            movesAt.push_back(desktop.events.size());
            return convertsAt ? convertsAt(movesAt.size() - 1) : true;
        };
    }
    // Plays the attempt; the message of the GameWindowLost it raised, or empty.
    std::string PlayLosing(int mode) {
        try {
            Play(mode);
        } catch (const GameWindowLost& lost) {
            return lost.what();
        }
        return {};
    }
    struct Whole {
        std::vector<E> events;
        std::vector<std::size_t> looksAt, checksAt, movesAt;
    };
    // The events and looks of a whole attempt with the game in front throughout.
    Whole WholeAttempt(int mode) {
        ClearAll();
        Play(mode);
        Whole whole{desktop.events, looksAt, checksAt, movesAt};
        ClearAll();
        return whole;
    }
    void ClearAll() {
        Reset();
        looksAt.clear();
        checksAt.clear();
        movesAt.clear();
        standingAt = nullptr;
        onWindowAt = nullptr;
        convertsAt = nullptr;
    }

    std::function<WindowStanding(std::size_t look)> standingAt;
    std::function<bool(std::size_t check)> onWindowAt;
    std::function<bool(std::size_t move)> convertsAt;
    std::vector<std::size_t> looksAt, checksAt, movesAt;
};

TEST_F(LookingTest, EveryKeyClickAndTheCaptureIsLookedAtOnceAndEveryButtonEventUnderTheCursor) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const Whole whole = WholeAttempt(mode);
        // 18 keys, 9 clicks (mode 1: 7 clicks and the two right button events), the capture.
        ASSERT_EQ(whole.looksAt.size(), 28u);
        for (std::size_t look : whole.looksAt) {
            ASSERT_LT(look, whole.events.size());
            const E& next = whole.events[look];
            EXPECT_TRUE(next.kind == K::KeyDown || next.kind == K::CursorMove || next.kind == K::Grab)
                << "a look before " << next;
        }
        // Each button event, right after its look.
        std::vector<std::size_t> buttonsAt;
        for (std::size_t i = 0; i < whole.events.size(); ++i)
            if (whole.events[i].kind == K::Button)
                buttonsAt.push_back(i);
        EXPECT_EQ(buttonsAt.size(), mode == 0 ? 18u : 16u);
        EXPECT_EQ(whole.checksAt, buttonsAt);
    }
}

enum class Failure {
    Gone,             // at look `at`, the window is gone for good
    BehindForGood,    // from look `at` on, minimised: bringing it forward does not help
    Covered,          // from the button event's look `at` on, another window lies under the cursor
    MinimisedAtClick, // the same, and the game is found minimised for good
    NoClientPoint,    // the cursor move `at` finds no client point to convert
};

struct FailureCase {
    const char* where;
    int mode;
    Failure failure;
    std::size_t at;
    bool captured;      // the capture step ran before it
    bool releasesRight; // the right button is down and must come up
    const char* message;
};

TEST_F(LookingTest, AFailedLookEndsTheAttemptSendingOnlyTheReleaseOfAHeldButton) {
    const char* gone = kGameWindowNotFound;
    const char* behind = kGameWindowNotInFront;
    const char* covered = kGameWindowCovered;
    using enum Failure;
    const FailureCase cases[] = {
        {"gone before the first key", 0, Gone, 0, false, false, gone},
        {"gone before the hero click of step 10", 0, Gone, 7, false, false, gone},
        {"gone before the T of step 20", 0, Gone, 16, false, false, gone},
        {"gone before the capture", 0, Gone, 21, false, false, gone},
        {"gone before the last Esc", 0, Gone, 27, true, false, gone},
        {"mode 1, gone before the right button goes down", 1, Gone, 19, false, false, gone},
        {"mode 1, gone before the capture, the right button down", 1, Gone, 20, false, true, gone},
        {"mode 1, gone before the release of step 26", 1, Gone, 21, true, true, gone},
        {"minimised for good before the capture", 0, BehindForGood, 21, false, false, behind},
        // Its client point converts to the screen's corner: the release stays where the
        // button went down.
        {"mode 1, minimised for good before the release of step 26", 1, BehindForGood, 21, true, true,
         behind},
        {"covered at the town click of step 9", 0, Covered, 4, false, false, covered},
        {"covered between press and release of step 9", 0, Covered, 5, false, false, covered},
        {"covered at the hero click of step 24", 0, Covered, 16, false, false, covered},
        {"mode 1, covered where the right button goes down", 1, Covered, 14, false, false, covered},
        {"mode 1, covered at the release of step 26", 1, Covered, 15, true, true, covered},
        {"minimised under the cursor at step 8", 0, MinimisedAtClick, 2, false, false, behind},
        {"no client point for the click of step 4", 0, NoClientPoint, 0, false, false, gone},
        {"mode 1, no client point for the release of step 26", 1, NoClientPoint, 8, true, true, gone},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.where);
        const Whole whole = WholeAttempt(c.mode);
        bool clickFailed = false;
        switch (c.failure) {
        case Gone:
        case BehindForGood:
            standingAt = [&](std::size_t look) {
                return look < c.at         ? WindowStanding::InFront
                       : c.failure == Gone ? WindowStanding::Gone
                                           : WindowStanding::Behind;
            };
            break;
        case Covered:
        case MinimisedAtClick:
            onWindowAt = [&](std::size_t check) {
                clickFailed = clickFailed || check == c.at;
                return !clickFailed;
            };
            standingAt = [&](std::size_t) {
                return clickFailed && c.failure == MinimisedAtClick ? WindowStanding::Behind
                                                                    : WindowStanding::InFront;
            };
            break;
        case NoClientPoint:
            convertsAt = [&](std::size_t move) { return move != c.at; };
            break;
        }
        EXPECT_EQ(PlayLosing(c.mode), c.message);

        const std::size_t failedAt = c.failure == Gone || c.failure == BehindForGood ? whole.looksAt.at(c.at)
                                     : c.failure == NoClientPoint                    ? whole.movesAt.at(c.at)
                                                                  : whole.checksAt.at(c.at);
        std::vector<E> expected(whole.events.begin(),
                                whole.events.begin() + static_cast<std::ptrdiff_t>(failedAt));
        const auto behindRounds = [&] {
            expected.push_back(E::Pump());
            for (int round = 0; round < 10; ++round)
                expected.insert(expected.end(), {E{.kind = K::BringToFront, .window = kGame}, E::Pump(),
                                                 E::Wait(round ? 50 : 100)});
        };
        const bool midClick = whole.events.at(failedAt) == E::Button(B::LeftUp);
        if (c.failure == BehindForGood)
            behindRounds();
        // A left button pressed on the game comes up whatever lies under it then.
        if (c.failure == Covered && midClick)
            expected.insert(expected.end(), {E::Button(B::LeftUp), E::Pump()});
        // Before anything is sent the click is tried again: the game may be on its way up.
        if (c.failure == Covered && !midClick) {
            const E move = whole.events.at(failedAt - 2), pump = whole.events.at(failedAt - 1);
            ASSERT_EQ(move.kind, K::CursorMove);
            for (int round = 0; round < 10; ++round)
                expected.insert(expected.end(),
                                {E{.kind = K::RaiseToTop, .window = kGame}, E::Wait(50), move, pump});
        }
        if (c.failure == MinimisedAtClick) {
            expected.insert(expected.end(), {E{.kind = K::RaiseToTop, .window = kGame}, E::Wait(50)});
            behindRounds();
        }
        // Where the cursor stands, never at a client point converted anew.
        if (c.releasesRight)
            expected.insert(expected.end(), {E::Button(B::RightUp), E::Pump(), E::Wait(0)});
        EXPECT_EQ(desktop.events, expected);
        EXPECT_EQ(captureModes.size(), c.captured ? 1u : 0u);
    }
}

TEST_F(LookingTest, ClickPointNotOnTheGameIsTriedAgainWhileTheGameComesUp) {
    const Whole whole = WholeAttempt(0);
    const std::size_t townPress = 4; // the look before the town click of step 9 presses
    const auto at = whole.events.begin() + static_cast<std::ptrdiff_t>(whole.checksAt[townPress]);
    const E move = *(at - 2);
    ASSERT_EQ(move, E::Move(kGame, 565, 190));

    // Over the window shown on top of it only at the third look: raised, and its program
    // takes a moment to follow.
    const E raise{.kind = K::RaiseToTop, .window = kGame};
    onWindowAt = [&](std::size_t check) { return check < townPress || check > townPress + 1; };
    EXPECT_EQ(PlayLosing(0), "");
    std::vector<E> expected(whole.events.begin(), at);
    for (int round = 0; round < 2; ++round)
        expected.insert(expected.end(), {raise, E::Wait(50), move, E::Pump()});
    expected.insert(expected.end(), at, whole.events.end());
    EXPECT_EQ(desktop.events, expected);

    // Minimised just before the press: brought back, and the click is sent whole.
    ClearAll();
    bool minimised = false;
    onWindowAt = [&](std::size_t check) {
        minimised = check == townPress;
        return !minimised;
    };
    standingAt = [&](std::size_t) {
        const WindowStanding standing = minimised ? WindowStanding::Behind : WindowStanding::InFront;
        minimised = false; // the first bringing forward restores it
        return standing;
    };
    EXPECT_EQ(PlayLosing(0), "");
    expected.assign(whole.events.begin(), at);
    expected.insert(expected.end(),
                    {raise, E::Wait(50), E::Pump(), E{.kind = K::BringToFront, .window = kGame}, E::Pump(),
                     E::Wait(100), move, E::Pump()});
    expected.insert(expected.end(), at, whole.events.end());
    EXPECT_EQ(desktop.events, expected);
}

TEST_F(LookingTest, GameBehindIsBroughtToTheFrontUntilItIsThereThenTheStepIsSent) {
    settings.speed = 4;
    const Whole whole = WholeAttempt(0);
    // Behind at the look before step 12's Esc, in front again after three rounds.
    const std::size_t behindLook = 8, inFrontAfter = 3;
    std::size_t rounds = 0;
    standingAt = [&](std::size_t look) {
        if (look < behindLook || rounds == inFrontAfter)
            return WindowStanding::InFront;
        ++rounds;
        return WindowStanding::Behind;
    };
    EXPECT_EQ(PlayLosing(0), "");
    const auto behindAt = whole.events.begin() + static_cast<std::ptrdiff_t>(whole.looksAt[behindLook]);
    std::vector<E> expected(whole.events.begin(), behindAt);
    expected.push_back(E::Pump());              // what was typed into Zentrik meanwhile
    for (std::uint32_t wait : {200u, 50u, 50u}) // one step at speed 4, then short looks
        expected.insert(expected.end(),
                        {E{.kind = K::BringToFront, .window = kGame}, E::Pump(), E::Wait(wait)});
    expected.insert(expected.end(), behindAt, whole.events.end());
    EXPECT_EQ(desktop.events, expected);
    EXPECT_EQ(Keys()[4], Esc);
}

} // namespace
