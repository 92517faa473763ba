#pragma once
// The one seam between the program and the desktop it drives: key strokes, mouse actions,
// the screen grab, waits, pumps and the few window operations a run needs.
//
// The input primitives are fixed sequences written here once, over small raw operations
// that an implementation supplies, so the Windows desktop and the recording fake of the
// tests cannot differ in the order of events, pumps and waits.

#include "core/image.h"

#include <cstdint>
#include <string>

// A top-level window of the desktop, as an opaque value; 0 is no window.
using WindowHandle = std::uintptr_t;

// A window's outer rectangle in screen pixels.
struct WindowRectangle {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    bool operator==(const WindowRectangle&) const = default;
};

enum class MouseActionKind { LeftClick, RightDown, RightUp };

// What became of a click at a client point of a window.
enum class ClickOutcome {
    Sent,            // every button event went out with the cursor on the window
    Covered,         // another window lay under the cursor: nothing was sent
    CoveredMidClick, // the left press reached the window, then another lay under the cursor;
                     // the release went out all the same
    WindowGone,      // the point could not be converted: nothing was sent, the cursor did not move
};

// Where a window stands for synthetic input, which goes to the foreground window.
enum class WindowStanding {
    InFront, // it, or a window of its own thread, is the foreground window
    Behind,  // minimised, hidden, or another program's window is in front
    Gone,    // the window no longer exists
};

// One button event as its mouse_event flags: absolute plus one button flag, never the move
// flag, so the event happens where the cursor stands.
enum class MouseButtonEvent : std::uint32_t {
    LeftDown = 0x8002,
    LeftUp = 0x8004,
    RightDown = 0x8008,
    RightUp = 0x8010,
};

// The base delay in milliseconds; every key stroke and mouse action waits it times its
// speed factor afterwards.
inline constexpr std::uint8_t StepDelay = 50;

// The wait after an action at this speed factor; speed 0 waits 0 ms.
constexpr std::uint32_t StepWait(std::uint8_t speed) {
    return std::uint32_t{StepDelay} * speed;
}

class Desktop {
public:
    Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    virtual ~Desktop() = default;

    // Key down and key up of the key's low 8 bits with its scan code, then the wait.
    // Pumps nothing.
    void PressKey(int key, std::uint8_t speed);
    // The button event or events of the kind where the cursor stands, a pump after each,
    // then the wait.
    void MouseAction(MouseActionKind action, std::uint8_t speed);
    // Puts the cursor on the client point of the window (converted anew at every call),
    // pumps, then MouseAction, except that each button event is sent only while the cursor
    // is on the window. A left button already pressed on the window still comes up.
    [[nodiscard]] ClickOutcome ClickAt(MouseActionKind action, int x, int y, WindowHandle window,
                                       std::uint8_t speed);

    // The primary display, pixel for pixel, at its exact size. Neither pumps nor waits.
    // The picture belongs to the desktop and stays as it is until its next grab, so the
    // memory of a whole screen is reused from one capture to the next.
    virtual const Image& GrabScreen() = 0;
    // The window thread waits without pumping.
    virtual void Wait(std::uint32_t milliseconds) = 0;
    // Dispatches every message waiting for the window thread, then returns.
    virtual void Pump() = 0;

    // A top-level window of that class (CP1251 name), or 0.
    virtual WindowHandle FindGameWindow(const std::string& className) = 0;
    // Restores the window, brings it to the front and gives it the focus; the results are
    // not examined.
    virtual void BringToFront(WindowHandle window) = 0;
    // Puts the window above every window that is not always on top, without activating it
    // or waiting for its program; the result is not examined.
    virtual void RaiseToTop(WindowHandle window) = 0;
    // The outer rectangle, frame and caption included; all zero when it cannot be read.
    virtual WindowRectangle WindowRect(WindowHandle window) = 0;
    // Whether input sent now would reach the window. Cheap: asked before every step.
    virtual WindowStanding Standing(WindowHandle window) = 0;
    // Whether a button event sent now would land on the window: the top-level window under
    // the cursor is it or another of its own thread's. Cheap: asked before every button event
    // of a click.
    virtual bool CursorOnWindow(WindowHandle window) = 0;

protected:
    // The raw operations under the primitives.
    // The scan code of a virtual-key code as the system maps it (only its low 8 bits are sent).
    virtual std::uint32_t MapToScanCode(int key) = 0;
    virtual void SendKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool keyUp) = 0;
    virtual void SendMouseButton(MouseButtonEvent event) = 0;
    // False, with the cursor left where it is, when the point cannot be converted.
    virtual bool MoveCursorToClient(WindowHandle window, int x, int y) = 0;

private:
    ClickOutcome SendButtons(MouseActionKind action, WindowHandle onto);
};
