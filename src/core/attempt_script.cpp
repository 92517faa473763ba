#include "core/attempt_script.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

constexpr int kKeyReturn = 0x0D;
constexpr int kKeyEscape = 0x1B;
constexpr int kKeyC = 0x43;
constexpr int kKeyL = 0x4C;
constexpr int kKeyN = 0x4E;
constexpr int kKeyS = 0x53;
constexpr int kKeyT = 0x54;

// Where the script clicks, in the game window's client coordinates.
constexpr int kHeroColumnLeft = 260;
constexpr int kHeroColumnStep = 130;
constexpr int kHeroRowFirst = 225;
constexpr int kHeroRowSecond = 150;
constexpr int kTownX = 565;
constexpr int kTownY = 190;

constexpr std::uint32_t kLongWaitCap = 2500;

// How often a game window that is behind is brought forward and looked at again, and the
// wait between two looks after the first; so too for a click point that another window
// covers.
constexpr int kFrontRounds = 10;
constexpr std::uint32_t kFrontPoll = 50;

// The one wait of the script that is not after an action: long enough for the game to
// play out the hero's move, never over 2.5 s.
std::uint32_t LongWait(std::uint8_t speed) {
    return std::min<std::uint32_t>(std::uint32_t{StepDelay} * (10u * speed + 30u), kLongWaitCap);
}

} // namespace

AttemptScript::AttemptScript(Desktop& desktop, const ScriptSettings& settings, CaptureStep captureResult)
    : desktop_(desktop), settings_(settings), captureResult_(std::move(captureResult)) {}

// Input goes to the foreground window: with the game closed, minimised or behind another
// window, the script's keys and clicks would land in whatever program is there.
void AttemptScript::EnsureGameInFront() {
    const WindowHandle game = settings_.GameWindow();
    WindowStanding standing = desktop_.Standing(game);
    // What the user gave this program while it was in front, the stop key among it, is
    // handled first: once the front has gone back to the game it would be dropped.
    if (standing == WindowStanding::Behind)
        desktop_.Pump();
    // Under Wine a window comes to the front only when its own thread next takes its
    // messages, so it is looked at again a few times rather than waited for once.
    for (int round = 0; standing == WindowStanding::Behind && round < kFrontRounds; ++round) {
        desktop_.BringToFront(game);
        desktop_.Pump();
        desktop_.Wait(round == 0 ? StepWait(settings_.Speed()) : kFrontPoll);
        standing = desktop_.Standing(game);
    }
    if (standing == WindowStanding::Gone)
        throw GameWindowLost(kGameWindowNotFound);
    if (standing == WindowStanding::Behind)
        throw GameWindowLost(kGameWindowNotInFront);
}

void AttemptScript::ClickGame(MouseActionKind action, int x, int y, std::uint8_t speed) {
    const WindowHandle game = settings_.GameWindow();
    for (int round = 0;; ++round) {
        EnsureGameInFront();
        switch (desktop_.ClickAt(action, x, y, game, speed)) {
        case ClickOutcome::Sent:
            return;
        case ClickOutcome::WindowGone:
            throw GameWindowLost(kGameWindowNotFound);
        case ClickOutcome::CoveredMidClick:
            throw GameWindowLost(NotUnderTheCursor());
        case ClickOutcome::Covered:
            break;
        }
        // Nothing was sent. The game can be the foreground window and still lie under a
        // window shown over it without taking the front; it is raised and looked at again a
        // few times. One always on top stays over it, and one minimised meanwhile is brought
        // back by the next look.
        if (round == kFrontRounds)
            throw GameWindowLost(NotUnderTheCursor());
        desktop_.RaiseToTop(game);
        desktop_.Wait(kFrontPoll);
    }
}

// Why a click found the game not under the cursor: closed, minimised, or lying under another
// program's window that does not take the front.
const char* AttemptScript::NotUnderTheCursor() {
    switch (desktop_.Standing(settings_.GameWindow())) {
    case WindowStanding::Gone:
        return kGameWindowNotFound;
    case WindowStanding::Behind:
        return kGameWindowNotInFront;
    case WindowStanding::InFront:
        break;
    }
    return kGameWindowCovered;
}

void AttemptScript::SelectCastle() {
    const std::uint8_t count = settings_.CastleNumber();
    for (std::uint8_t press = 0; press < count; ++press)
        PressKey(kKeyT);
}

void AttemptScript::PressKey(int key) {
    EnsureGameInFront();
    desktop_.PressKey(key, settings_.Speed());
}

// The capture grabs the screen where the game was: with the game gone or hidden it would
// file another program's picture under a hero's name.
void AttemptScript::Capture(int mode) {
    EnsureGameInFront();
    captureResult_(mode);
}

int AttemptScript::HeroColumn() const {
    return kHeroColumnLeft + kHeroColumnStep * settings_.Hero();
}

void AttemptScript::ReleaseRightButton() {
    ClickGame(MouseActionKind::RightUp, kTownX, kTownY, 0);
}

void AttemptScript::DigOnce(int mode) {
    assert(mode == 0 || mode == 1);
    using enum MouseActionKind;

    PressKey(kKeyL);
    if (settings_.SaveExt() == StandardSaveExt)
        PressKey(kKeyS);
    if (settings_.SaveExt() == CampaignSaveExt)
        PressKey(kKeyC);
    ClickGame(LeftClick, 470, 65, settings_.Speed());
    PressKey(kKeyReturn);
    if (settings_.SaveExt() == CampaignSaveExt)
        PressKey(kKeyReturn);
    PressKey(kKeyReturn);
    ClickGame(LeftClick, 300, 60, settings_.Speed());
    ClickGame(LeftClick, kTownX, kTownY, settings_.Speed());
    ClickGame(LeftClick, HeroColumn(), kHeroRowFirst, settings_.Speed());
    desktop_.Wait(LongWait(settings_.Speed()));
    PressKey(kKeyEscape);
    PressKey(kKeyS);
    ClickGame(LeftClick, 325, 105, settings_.Speed());
    for (int i = 0; i < 3; ++i)
        PressKey(kKeyReturn);
    ClickGame(LeftClick, 20, 380, settings_.Speed());
    PressKey(kKeyReturn);
    SelectCastle();
    PressKey(kKeyReturn);
    ClickGame(LeftClick, 300, 60, settings_.Speed());

    if (mode == 0) {
        ClickGame(LeftClick, kTownX, kTownY, settings_.Speed());
        ClickGame(LeftClick, HeroColumn(), kHeroRowSecond, static_cast<std::uint8_t>(2 * settings_.Speed()));
        Capture(mode);
    } else {
        ClickGame(RightDown, kTownX, kTownY, settings_.Speed());
        // The right button is held through the capture; a failing capture or a lost game
        // window must not leave it pressed in the system, so it is released before the
        // failure goes on, where the cursor stands: still where it went down, while the game's
        // point converted anew would be the screen's corner once the game is minimised.
        try {
            Capture(mode);
            ReleaseRightButton();
        } catch (...) {
            desktop_.MouseAction(MouseActionKind::RightUp, 0);
            throw;
        }
    }

    for (int i = 0; i < 3; ++i)
        PressKey(kKeyEscape);
    PressKey(kKeyN);
    PressKey(kKeyReturn);
    PressKey(kKeyEscape);
}
