#pragma once
// The window a run talks to, as plain fields, with every change the run makes written to a
// log in order.

#include "win/run_host.h"

#include <functional>
#include <string>
#include <vector>

struct FakeRunHost final : RunHost {
    bool running = false;
    std::uint8_t digTry = 1;
    std::uint8_t speed = 1;
    std::uint8_t hero = 0;
    std::uint8_t castleNumber = 1;
    std::string gamesDir;
    std::string saveDir;
    WindowHandle gameWindow = 0;
    std::string panels[2];
    bool timerEnabled = false;
    // "running 1", "window 42", "panel0 1 из 3", "timer 0", "message ..."
    std::vector<std::string> changes;
    // Runs after each change is logged, with its log line.
    std::function<void(const std::string&)> onChange;

    bool Running() const override { return running; }
    void SetRunning(bool value) override {
        running = value;
        Log(std::string("running ") + (value ? "1" : "0"));
    }
    std::uint8_t DigTry() const override { return digTry; }
    std::uint8_t Speed() const override { return speed; }
    std::uint8_t Hero() const override { return hero; }
    std::uint8_t CastleNumber() const override { return castleNumber; }
    std::string GamesDir() const override { return gamesDir; }
    std::string SaveDir() const override { return saveDir; }
    WindowHandle GameWindow() const override { return gameWindow; }
    void SetGameWindow(WindowHandle window) override {
        gameWindow = window;
        Log("window " + std::to_string(window));
    }
    std::string StatusText(int panel) const override { return panels[panel]; }
    void SetStatusText(int panel, const std::string& text) override {
        panels[panel] = text;
        Log("panel" + std::to_string(panel) + " " + text);
    }
    void EnableTimer(bool enabled) override {
        timerEnabled = enabled;
        Log(std::string("timer ") + (enabled ? "1" : "0"));
    }
    void ShowMessage(const std::string& text) override { Log("message " + text); }

private:
    void Log(const std::string& change) {
        changes.push_back(change);
        if (onChange)
            onChange(change);
    }
};
