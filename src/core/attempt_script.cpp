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

// The one wait of the script that is not after an action: long enough for the game to
// play out the hero's move, never over 2.5 s.
std::uint32_t LongWait(std::uint8_t speed) {
    return std::min<std::uint32_t>(std::uint32_t{StepDelay} * (10u * speed + 30u), kLongWaitCap);
}

} // namespace

AttemptScript::AttemptScript(Desktop& desktop, const ScriptSettings& settings, CaptureStep captureResult)
    : desktop_(desktop), settings_(settings), captureResult_(std::move(captureResult)) {}

void AttemptScript::ClickGame(MouseActionKind action, int x, int y, std::uint8_t speed) {
    desktop_.ClickAt(action, x, y, settings_.GameWindow(), speed);
}

void AttemptScript::SelectCastle() {
    const std::uint8_t count = settings_.CastleNumber();
    for (std::uint8_t press = 0; press < count; ++press)
        PressKey(kKeyT);
}

void AttemptScript::PressKey(int key) {
    desktop_.PressKey(key, settings_.Speed());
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
        captureResult_(mode);
    } else {
        // The right button is held through the capture; a failing capture must not leave
        // it pressed in the system, so it is released before the failure goes on.
        try {
            ClickGame(RightDown, kTownX, kTownY, settings_.Speed());
            captureResult_(mode);
        } catch (...) {
            ReleaseRightButton();
            throw;
        }
        ReleaseRightButton();
    }

    for (int i = 0; i < 3; ++i)
        PressKey(kKeyEscape);
    PressKey(kKeyN);
    PressKey(kKeyReturn);
    PressKey(kKeyEscape);
}
