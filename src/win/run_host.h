#pragma once
// What a run reads and changes in the window that starts it: the settings, the running
// flag, the game window, the status bar's two texts, the progress timer and a plain
// message box. Each value is read when it is used, so a change made at a pump applies
// from its next use.

#include "core/desktop.h"

#include <cstdint>
#include <string>

class RunHost {
public:
    virtual bool Running() const = 0; // FRunning
    virtual void SetRunning(bool running) = 0;

    virtual std::uint8_t DigTry() const = 0;       // FDigTry: attempts per run
    virtual std::uint8_t Speed() const = 0;        // FSpeed: 1, 2, 4 or 8
    virtual std::uint8_t Hero() const = 0;         // FHero: 0 left, 1 right
    virtual std::uint8_t CastleNumber() const = 0; // FCastleNumber: 1 to 20
    virtual std::string GamesDir() const = 0;      // FGamesDir: the game's save folder
    virtual std::string SaveDir() const = 0;       // FSaveDir: the results folder

    virtual WindowHandle GameWindow() const = 0; // FGameWindow
    virtual void SetGameWindow(WindowHandle window) = 0;

    // Panels 0 (the attempt counter) and 1 (the progress text) of the status bar.
    virtual std::string StatusText(int panel) const = 0;
    virtual void SetStatusText(int panel, const std::string& text) = 0;

    // The progress timer: its ticks come only at the run's pumps.
    virtual void EnableTimer(bool enabled) = 0;

    // A modal box with the text and an OK button under the application's title.
    virtual void ShowMessage(const std::string& text) = 0;

protected:
    ~RunHost() = default;
};
