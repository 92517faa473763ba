#include "recording_desktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using E = DesktopEvent;

struct KeyCase {
    int key;
    std::uint8_t speed;
    std::uint32_t mappedScanCode; // what the system maps the whole key to
    std::vector<E> expected;
};

TEST(DesktopPrimitives, KeyStrokeIsDownUpThenTheWait) {
    const KeyCase cases[] = {
        {0x4C, 2, 0x26, {E::KeyDown(0x4C, 0x26), E::KeyUp(0x4C, 0x26), E::Wait(100)}},
        // Only the low 8 bits of the key and of its scan code travel; the whole key is mapped.
        {0x154, 1, 0x1A14, {E::KeyDown(0x54, 0x14), E::KeyUp(0x54, 0x14), E::Wait(50)}},
        {0x1B, 0, 0x01, {E::KeyDown(0x1B, 0x01), E::KeyUp(0x1B, 0x01), E::Wait(0)}},
        // The product is formed in 32 bits.
        {0x0D, 255, 0x1C, {E::KeyDown(0x0D, 0x1C), E::KeyUp(0x0D, 0x1C), E::Wait(12750)}},
    };
    for (const auto& c : cases) {
        RecordingDesktop desktop;
        desktop.scanCodes = {{c.key, c.mappedScanCode}};
        desktop.PressKey(c.key, c.speed);
        EXPECT_EQ(desktop.events, c.expected) << "key " << c.key;
    }
}

struct MouseCase {
    MouseActionKind action;
    std::vector<E> afterMove; // what MouseAction sends at speed 3
};

TEST(DesktopPrimitives, MouseActionsPumpAfterEachButtonEventAndClickAtMovesAndPumpsFirst) {
    using B = MouseButtonEvent;
    const MouseCase cases[] = {
        {MouseActionKind::LeftClick,
         {E::Button(B::LeftDown), E::Pump(), E::Button(B::LeftUp), E::Pump(), E::Wait(150)}},
        {MouseActionKind::RightDown, {E::Button(B::RightDown), E::Pump(), E::Wait(150)}},
        {MouseActionKind::RightUp, {E::Button(B::RightUp), E::Pump(), E::Wait(150)}},
    };
    for (const auto& c : cases) {
        RecordingDesktop alone;
        alone.MouseAction(c.action, 3);
        EXPECT_EQ(alone.events, c.afterMove);

        RecordingDesktop clicked;
        // Where the desktop was looked under the cursor: each look comes right before a
        // button event, with no pump between.
        std::vector<std::size_t> looksAt;
        clicked.cursorOnWindow = [&](WindowHandle window) {
            EXPECT_EQ(window, WindowHandle{42});
            looksAt.push_back(clicked.events.size());
            return true;
        };
        EXPECT_EQ(clicked.ClickAt(c.action, 0, -7, 42, 3), ClickOutcome::Sent);
        std::vector<E> expected{E::Move(42, 0, -7), E::Pump()};
        expected.insert(expected.end(), c.afterMove.begin(), c.afterMove.end());
        EXPECT_EQ(clicked.events, expected);
        std::vector<std::size_t> buttonsAt;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (expected[i].kind == DesktopEvent::Kind::Button)
                buttonsAt.push_back(i);
        EXPECT_EQ(looksAt, buttonsAt);
    }
}

struct HeldBackCase {
    const char* what;
    MouseActionKind action;
    bool converts;
    int onWindowLooks; // how many looks find the cursor on the window before one does not
    ClickOutcome outcome;
    std::vector<E> expected;
};

TEST(DesktopPrimitives, ClickEndsAtTheFirstButtonEventWhoseCursorIsNotOnTheWindow) {
    using B = MouseButtonEvent;
    const HeldBackCase cases[] = {
        {"covered before the left press",
         MouseActionKind::LeftClick,
         true,
         0,
         ClickOutcome::Covered,
         {E::Move(42, 5, 6), E::Pump()}},
        // The press reached the window: the button must not stay down.
        {"covered between press and release",
         MouseActionKind::LeftClick,
         true,
         1,
         ClickOutcome::CoveredMidClick,
         {E::Move(42, 5, 6), E::Pump(), E::Button(B::LeftDown), E::Pump(), E::Button(B::LeftUp), E::Pump()}},
        {"covered before the right press",
         MouseActionKind::RightDown,
         true,
         0,
         ClickOutcome::Covered,
         {E::Move(42, 5, 6), E::Pump()}},
        {"covered before the right release",
         MouseActionKind::RightUp,
         true,
         0,
         ClickOutcome::Covered,
         {E::Move(42, 5, 6), E::Pump()}},
        {"window gone: no client point", MouseActionKind::LeftClick, false, 2, ClickOutcome::WindowGone, {}},
    };
    for (const auto& c : cases) {
        RecordingDesktop desktop;
        int looks = 0;
        desktop.cursorOnWindow = [&](WindowHandle) { return looks++ < c.onWindowLooks; };
        desktop.converts = [&](WindowHandle) { return c.converts; };
        EXPECT_EQ(desktop.ClickAt(c.action, 5, 6, 42, 3), c.outcome) << c.what;
        EXPECT_EQ(desktop.events, c.expected) << c.what;
    }
}

} // namespace
