#include "support/process.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ChildProcess;
using testing_support::ProgramFolder;
using testing_support::WaitForWindow;

TEST(MainWindowEndToEnd, OpensWithItsCaptionAndClientSize) {
    ChildProcess zentrik('"' + ProgramFolder() + "Zentrik.exe\"");
    ASSERT_TRUE(zentrik.Started());
    HWND window = WaitForWindow(zentrik.Id(), nullptr, "Zentrik", 15000);
    ASSERT_NE(window, nullptr);
    RECT client{};
    ASSERT_TRUE(::GetClientRect(window, &client));
    EXPECT_EQ(client.right, 255);
    EXPECT_EQ(client.bottom, 248);
}

} // namespace
