#include "core/desktop.h"

void Desktop::PressKey(int key, std::uint8_t speed) {
    const auto virtualKey = static_cast<std::uint8_t>(key & 0xFF);
    const auto scanCode = static_cast<std::uint8_t>(MapToScanCode(key) & 0xFF);
    // Down and up with nothing between: the game sees one stroke.
    SendKeyEvent(virtualKey, scanCode, false);
    SendKeyEvent(virtualKey, scanCode, true);
    Wait(StepWait(speed));
}

void Desktop::MouseAction(MouseActionKind action, std::uint8_t speed) {
    switch (action) {
    case MouseActionKind::LeftClick:
        SendMouseButton(MouseButtonEvent::LeftDown);
        Pump();
        SendMouseButton(MouseButtonEvent::LeftUp);
        Pump();
        break;
    case MouseActionKind::RightDown:
        // The button stays pressed in the system until a RightUp is sent.
        SendMouseButton(MouseButtonEvent::RightDown);
        Pump();
        break;
    case MouseActionKind::RightUp:
        SendMouseButton(MouseButtonEvent::RightUp);
        Pump();
        break;
    }
    Wait(StepWait(speed));
}

void Desktop::ClickAt(MouseActionKind action, int x, int y, WindowHandle window, std::uint8_t speed) {
    MoveCursorToClient(window, x, y);
    Pump();
    MouseAction(action, speed);
}
