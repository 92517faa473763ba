#pragma once
// The stand-in's one window: class "Герои" (or another), a fixed client area of 640 × 480.
// It logs every key and mouse button event, starts the next attempt of the scenario at each
// key L (after the last attempt the first comes again), and paints that attempt's hero
// screen. Before the first L the screen is blank: background only.

#include "standin/event_log.h"
#include "standin/scenario.h"

#include <windows.h>

#include <string>

namespace standin {

constexpr int kClientWidth = 640, kClientHeight = 480;
inline constexpr const char* kGameClassName = "Герои";

struct WindowOptions {
    // Unless set, a click in the client area does not bring the window to the front: a test
    // can hold another window there while a run clicks the game.
    bool clickActivates = true;
    // The game's unless another is named.
    std::string className = kGameClassName;
    // A frameless window that lies always on top and never takes the front, as a
    // notification or a pinned video player does.
    bool onTop = false;
};

class GameWindow {
public:
    GameWindow(Scenario scenario, EventLog& log, WindowOptions options = {});
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Creates and shows the window with its outer top left corner at (x, y).
    bool Create(int x, int y);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnKeyDown(WPARAM virtualKey, LPARAM lParam);
    void Paint();

    Scenario scenario_;
    EventLog& log_;
    WindowOptions options_;
    HWND handle_ = nullptr;
    int attempt_ = 0; // L presses so far; 0 shows the blank screen
};

} // namespace standin
