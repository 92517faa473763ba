#pragma once
// A desktop that records what is sent to it instead of sending it, and adds every wait to a
// virtual clock instead of sleeping.

#include "core/desktop.h"

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

struct DesktopEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        Button,
        CursorMove,
        Pump,
        Wait,
        Grab,
        FindWindow,
        BringToFront,
        RaiseToTop,
        WindowRect
    };

    Kind kind = Kind::Pump;
    int virtualKey = 0;                                   // KeyDown, KeyUp
    int scanCode = 0;                                     // KeyDown, KeyUp
    MouseButtonEvent button = MouseButtonEvent::LeftDown; // Button
    WindowHandle window = 0;                              // CursorMove, BringToFront, RaiseToTop, WindowRect
    int x = 0, y = 0;                                     // CursorMove: the client point
    std::uint32_t milliseconds = 0;                       // Wait
    std::string className;                                // FindWindow

    bool operator==(const DesktopEvent&) const = default;

    static DesktopEvent KeyDown(int vk, int scan) { return {Kind::KeyDown, vk, scan}; }
    static DesktopEvent KeyUp(int vk, int scan) { return {Kind::KeyUp, vk, scan}; }
    static DesktopEvent Button(MouseButtonEvent button) { return {.kind = Kind::Button, .button = button}; }
    static DesktopEvent Move(WindowHandle window, int x, int y) {
        return {.kind = Kind::CursorMove, .window = window, .x = x, .y = y};
    }
    static DesktopEvent Pump() { return {.kind = Kind::Pump}; }
    static DesktopEvent Wait(std::uint32_t ms) { return {.kind = Kind::Wait, .milliseconds = ms}; }
};

inline std::ostream& operator<<(std::ostream& out, const DesktopEvent& e) {
    using K = DesktopEvent::Kind;
    switch (e.kind) {
    case K::KeyDown:
        return out << "KeyDown(" << e.virtualKey << "," << e.scanCode << ")";
    case K::KeyUp:
        return out << "KeyUp(" << e.virtualKey << "," << e.scanCode << ")";
    case K::Button:
        return out << "Button(0x" << std::hex << static_cast<std::uint32_t>(e.button) << std::dec << ")";
    case K::CursorMove:
        return out << "Move(" << e.window << ":" << e.x << "," << e.y << ")";
    case K::Pump:
        return out << "Pump";
    case K::Wait:
        return out << "Wait(" << e.milliseconds << ")";
    case K::Grab:
        return out << "Grab";
    case K::FindWindow:
        return out << "FindWindow(" << e.className << ")";
    case K::BringToFront:
        return out << "BringToFront(" << e.window << ")";
    case K::RaiseToTop:
        return out << "RaiseToTop(" << e.window << ")";
    case K::WindowRect:
        return out << "WindowRect(" << e.window << ")";
    }
    return out;
}

class RecordingDesktop : public Desktop {
public:
    std::vector<DesktopEvent> events;
    std::uint64_t clock = 0; // the sum of all waits, in ms

    // Scan codes the fake's keyboard gives (set 1, as a US keyboard); others map to 0.
    std::map<int, std::uint32_t> scanCodes{{0x0D, 0x1C}, {0x1B, 0x01}, {0x43, 0x2E}, {0x4C, 0x26},
                                           {0x4E, 0x31}, {0x53, 0x1F}, {0x54, 0x14}};
    // What the desktop shows and holds.
    Image screen;
    WindowHandle gameWindow = 0;
    WindowRectangle gameRect;
    // Runs at every pump, after it is recorded: what a window handler would do there.
    std::function<void()> onPump;
    // Answers every look at a window's standing; the game is in front unless it is set.
    std::function<WindowStanding(WindowHandle)> standing;
    // Answers every look under the cursor before a button event; the window is there unless
    // it is set.
    std::function<bool(WindowHandle)> cursorOnWindow;
    // Whether a client point of the window converts to the screen; it does unless it is set.
    std::function<bool(WindowHandle)> converts;

    const Image& GrabScreen() override {
        events.push_back({.kind = DesktopEvent::Kind::Grab});
        return screen;
    }
    void Wait(std::uint32_t milliseconds) override {
        events.push_back(DesktopEvent::Wait(milliseconds));
        clock += milliseconds;
    }
    void Pump() override {
        events.push_back(DesktopEvent::Pump());
        if (onPump)
            onPump();
    }
    WindowHandle FindGameWindow(const std::string& className) override {
        events.push_back({.kind = DesktopEvent::Kind::FindWindow, .className = className});
        return gameWindow;
    }
    void BringToFront(WindowHandle window) override {
        events.push_back({.kind = DesktopEvent::Kind::BringToFront, .window = window});
    }
    void RaiseToTop(WindowHandle window) override {
        events.push_back({.kind = DesktopEvent::Kind::RaiseToTop, .window = window});
    }
    WindowRectangle WindowRect(WindowHandle window) override {
        events.push_back({.kind = DesktopEvent::Kind::WindowRect, .window = window});
        return gameRect;
    }
    // Not recorded: a look sends nothing.
    WindowStanding Standing(WindowHandle window) override {
        return standing ? standing(window) : WindowStanding::InFront;
    }
    bool CursorOnWindow(WindowHandle window) override {
        return cursorOnWindow ? cursorOnWindow(window) : true;
    }

    // The total of the waits recorded in events [from, to).
    std::uint64_t WaitsBetween(std::size_t from, std::size_t to) const {
        std::uint64_t total = 0;
        for (std::size_t i = from; i < to && i < events.size(); ++i)
            if (events[i].kind == DesktopEvent::Kind::Wait)
                total += events[i].milliseconds;
        return total;
    }

protected:
    std::uint32_t MapToScanCode(int key) override {
        const auto found = scanCodes.find(key);
        return found == scanCodes.end() ? 0 : found->second;
    }
    void SendKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool keyUp) override {
        events.push_back(keyUp ? DesktopEvent::KeyUp(virtualKey, scanCode)
                               : DesktopEvent::KeyDown(virtualKey, scanCode));
    }
    void SendMouseButton(MouseButtonEvent event) override { events.push_back(DesktopEvent::Button(event)); }
    bool MoveCursorToClient(WindowHandle window, int x, int y) override {
        if (converts && !converts(window))
            return false;
        events.push_back(DesktopEvent::Move(window, x, y));
        return true;
    }
};
