#include "core/desktop.h"

#include <cassert>

void Desktop::PressKey(int key, std::uint8_t speed) {
    const auto virtualKey = static_cast<std::uint8_t>(key & 0xFF);
    const auto scanCode = static_cast<std::uint8_t>(MapToScanCode(key) & 0xFF);
    // Down and up with nothing between: the game sees one stroke.
    SendKeyEvent(virtualKey, scanCode, false);
    SendKeyEvent(virtualKey, scanCode, true);
    Wait(StepWait(speed));
}

// The button events of the action, with a pump after each. With a window to land on, each
// event is sent only while the cursor is on that window.
ClickOutcome Desktop::SendButtons(MouseActionKind action, WindowHandle onto) {
    const auto mayLand = [&] { return onto == 0 || CursorOnWindow(onto); };
    const auto send = [&](MouseButtonEvent event) {
        SendMouseButton(event);
        Pump();
    };
    switch (action) {
    case MouseActionKind::LeftClick: {
        if (!mayLand())
            return ClickOutcome::Covered;
        send(MouseButtonEvent::LeftDown);
        // Once pressed on the window the button comes up whatever the look finds: left down,
        // it would drag wherever the user next moves the mouse.
        const bool stillOnWindow = mayLand();
        send(MouseButtonEvent::LeftUp);
        return stillOnWindow ? ClickOutcome::Sent : ClickOutcome::CoveredMidClick;
    }
    case MouseActionKind::RightDown: // stays pressed in the system until a RightUp is sent
    case MouseActionKind::RightUp:
        if (!mayLand())
            return ClickOutcome::Covered;
        send(action == MouseActionKind::RightDown ? MouseButtonEvent::RightDown : MouseButtonEvent::RightUp);
        return ClickOutcome::Sent;
    }
    return ClickOutcome::Covered;
}

void Desktop::MouseAction(MouseActionKind action, std::uint8_t speed) {
    SendButtons(action, 0);
    Wait(StepWait(speed));
}

// A click goes to the window under the cursor, not to the foreground window: one that lies
// over the point without taking the front would get it. The look comes right before each
// event, with no pump between them.
ClickOutcome Desktop::ClickAt(MouseActionKind action, int x, int y, WindowHandle window, std::uint8_t speed) {
    assert(window != 0); // 0 would send the buttons unchecked
    if (!MoveCursorToClient(window, x, y))
        return ClickOutcome::WindowGone;
    Pump();
    const ClickOutcome outcome = SendButtons(action, window);
    if (outcome == ClickOutcome::Sent)
        Wait(StepWait(speed));
    return outcome;
}
