// The running program's controls come from Common Controls 6, in whichever word size it is
// built: its manifest's dependency must bind, or Windows hands it user32's old controls, and
// under Wine a dependency of the wrong word size can keep it from starting at all.

#include "support/game_key.h"
#include "support/process.h"
#include "support/remote_memory.h"
#include "support/window_geometry.h"
#include "support/zentrik_session.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using testing_support::ProgramFolder;

// Why no window came: the exit code of a process that ended on the way, such as
// 0xC0000135 when a DLL it imports could not be loaded.
std::string WhyNoWindow(const testing_support::ChildProcess& process) {
    DWORD code = STILL_ACTIVE;
    if (!::GetExitCodeProcess(process.Handle(), &code) || code == STILL_ACTIVE)
        return "Zentrik opened no window";
    char text[64];
    std::snprintf(text, sizeof text, "Zentrik ended with code 0x%08lX before opening its window",
                  static_cast<unsigned long>(code));
    return text;
}

// Only the version 6 button knows BCM_GETIDEALSIZE; user32's button leaves it to
// DefWindowProc, which answers 0.
TEST(CommonControlsEndToEnd, TheDigButtonIsAVersion6Button) {
    testing_support::GameKey gameKey; // without it a message box would come first
    gameKey.SetAppPath("C:\\Games\\Heroes\\");
    testing_support::ChildProcess zentrik('"' + ProgramFolder() + "Zentrik.exe\"");
    ASSERT_TRUE(zentrik.Started());
    HWND main = testing_support::WaitForWindow(zentrik.Id(), "TfMain", "Zentrik", 15000);
    ASSERT_NE(main, nullptr) << WhyNoWindow(zentrik);

    // "Копать" of the first group: 75 by 25 at 10,17 in the group at 8,113.
    HWND dig = testing_support::ZentrikWindow(main).ControlAt("Button", 8 + 10 + 37, 113 + 17 + 12);
    ASSERT_NE(dig, nullptr);
    ASSERT_EQ(testing_support::ControlText(dig), "Копать");

    const testing_support::RemoteMemory ideal(dig, sizeof(SIZE));
    ASSERT_TRUE(ideal);
    DWORD_PTR answer = 0;
    ASSERT_TRUE(
        ::SendMessageTimeoutA(dig, BCM_GETIDEALSIZE, 0, ideal.Address(), SMTO_NORMAL, 10000, &answer));
    EXPECT_EQ(answer, TRUE) << "the button does not answer BCM_GETIDEALSIZE: user32's old button";
    const std::string bytes = ideal.Read();
    ASSERT_EQ(bytes.size(), sizeof(SIZE));
    SIZE size{};
    std::memcpy(&size, bytes.data(), sizeof size);
    // The size its text needs: some, and no more than the button has.
    const RECT place = testing_support::RectInParent(dig);
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(size.cy, 0);
    EXPECT_LE(size.cx, place.right - place.left);
    EXPECT_LE(size.cy, place.bottom - place.top);

    ::PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(zentrik.WaitForExit(10000));
}

} // namespace
