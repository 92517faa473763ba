#pragma once
// Drives a running Zentrik from another process, the way a user would: it finds the
// controls by their place in the window, types into them, presses buttons, and reads the
// status bar back.

#include "win/main_menu.h"

#include <windows.h>

#include <optional>
#include <string>

namespace testing_support {

// The game's registry entry (HKLM "SOFTWARE\Buka\3DO\...\1.000", value "AppPath") for as
// long as the object lives; what was there before is put back afterwards.
class GameRegistration {
public:
    explicit GameRegistration(const std::string& appPath);
    GameRegistration(const GameRegistration&) = delete;
    GameRegistration& operator=(const GameRegistration&) = delete;
    ~GameRegistration();

private:
    bool keyExisted_ = false;
    std::optional<std::string> previousAppPath_;
};

class ZentrikWindow {
public:
    explicit ZentrikWindow(HWND mainWindow) : main_(mainWindow) {}

    HWND Handle() const { return main_; }

    // The child window of that class whose area holds the point, given in the main
    // window's client coordinates at 96 DPI; nullptr when there is none.
    HWND ControlAt(const char* className, int x, int y) const;

    void SetAttempts(int attempts) const;      // types into "Количество попыток"
    void SetCastleNumber(int castle) const;    // types into "Номер замка"
    void SetResultsFolder(const std::string& folder) const;
    void SetHero(int hero) const;              // picks "Левый" (0) or "Правый" (1) in "Герой"
    // Chooses a speed item of "Настройки" / "Скорость" as a click on it does. The item
    // toggles its check mark: choosing the checked one unchecks it and keeps the speed, so
    // choose another item only once.
    void SetSpeed(MainCommand speedItem) const;
    // Presses "Копать" of group 0 ("5000") or 1 ("2500") and returns at once.
    void PressDig(int mode) const;
    // Presses "Копать" of group 0 ("5000") or 1 ("2500") and waits for the run to end:
    // false on time-out or when a message box turns up (its text then in *messageBox).
    bool Dig(int mode, DWORD milliseconds, std::string* messageBox = nullptr) const;
    // Presses "Статистика" of that group; returns when the command has run, true when it
    // ended normally.
    bool Statistics(int mode) const;

    // The text of a status-bar panel, read across the process boundary.
    std::string PanelText(int panel) const;
    // Waits until the panel shows the text; false on time-out or when a message box of
    // the program turns up (its text is then in *messageBox).
    bool WaitForPanel(int panel, const std::string& text, DWORD milliseconds,
                      std::string* messageBox = nullptr) const;

    // The text of a message box that the program shows, if one is open.
    std::optional<std::string> MessageBoxText() const;

private:
    HWND GroupButton(int mode, int left) const;

    HWND main_;
};

} // namespace testing_support
