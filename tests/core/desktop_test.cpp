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
        clicked.ClickAt(c.action, 0, -7, 42, 3);
        std::vector<E> expected{E::Move(42, 0, -7), E::Pump()};
        expected.insert(expected.end(), c.afterMove.begin(), c.afterMove.end());
        EXPECT_EQ(clicked.events, expected);
    }
}

} // namespace
