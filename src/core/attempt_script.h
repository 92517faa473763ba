#pragma once
// One attempt of a run: a fixed, blind script of key strokes and clicks at client points of
// the game window, the capture step in the middle, and a few closing keys.

#include "core/desktop.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

inline constexpr const char* StandardSaveExt = ".GM1";
inline constexpr const char* CampaignSaveExt = ".CGM";

inline constexpr const char* kGameWindowNotFound = "Окно героев не найдено.";
inline constexpr const char* kGameWindowNotInFront = "Окно героев не на переднем плане.";
inline constexpr const char* kGameWindowCovered = "Окно героев закрыто другим окном.";

// The game window went away during an attempt, could not be brought back to the front, or
// lay under another window where the script clicks.
class GameWindowLost : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the script reads from the main window and the run, each value at the moment the
// step that uses it is sent, so a change made at a pump applies from the next step on.
class ScriptSettings {
public:
    virtual std::uint8_t Speed() const = 0;        // FSpeed: 1, 2, 4 or 8
    virtual std::uint8_t Hero() const = 0;         // FHero: 0 left, 1 right
    virtual std::uint8_t CastleNumber() const = 0; // FCastleNumber: 1 to 20
    virtual WindowHandle GameWindow() const = 0;   // FGameWindow
    virtual std::string SaveExt() const = 0;       // the run's SaveExt: ".GM1" or ".CGM"

protected:
    ~ScriptSettings() = default;
};

class AttemptScript {
public:
    // The capture step, given the mode; it may raise.
    using CaptureStep = std::function<void(int mode)>;

    AttemptScript(Desktop& desktop, const ScriptSettings& settings, CaptureStep captureResult);

    // Plays one attempt in mode 0 or 1 and returns after the wait of its last key.
    // Before every key stroke, mouse action and the capture the game window is checked: one
    // that is behind is brought to the front again; one that is gone, or stays behind,
    // ends the attempt with GameWindowLost, and so does another window that stays under the
    // cursor at a button event. A failure of a step leaves at once; in mode 1 the right
    // button held down for the capture is released first, where the cursor stands.
    void DigOnce(int mode);

    // A click at a client point of the game window.
    void ClickGame(MouseActionKind action, int x, int y, std::uint8_t speed);
    // T once per castle: the count taken when it starts, the speed at every press.
    void SelectCastle();

private:
    void EnsureGameInFront();
    const char* NotUnderTheCursor();
    void PressKey(int key);
    void Capture(int mode);
    void ReleaseRightButton();
    int HeroColumn() const;

    Desktop& desktop_;
    const ScriptSettings& settings_;
    CaptureStep captureResult_;
};
