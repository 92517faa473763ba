// The dig buttons, the progress timer and a whole run, through the main window, against a
// window of the game's class in this process.

#include "main_window_fixture.h"
#include "run_test_helpers.h"
#include "support/keyboard.h"
#include "support/scratch_folder.h"
#include "win/app.h"
#include "win/file_ops.h"

#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::EntryNames;
using testing_support::ReadBytes;
using testing_support::ScratchFolder;
using testing_support::WriteBytes;

std::vector<UINT> gGameKeys; // virtual keys the game window received, down strokes

LRESULT CALLBACK GameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN)
        gGameKeys.push_back(static_cast<UINT>(wParam));
    // In this process the program's dialog-key handling sees the game's messages too;
    // the game in its own process gets Enter and Esc as plain keys.
    if (message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    return ::DefWindowProcA(window, message, wParam, lParam);
}

class MainWindowRunTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
        auto fields = Access();
        fields.GamesDir() = folder / "Games";
        fields.SaveDir() = folder / "tmp";
        ::CreateDirectoryA(fields.GamesDir().c_str(), nullptr);
        WriteBytes(folder / "Games\\SAVE1.GM1", "save");
    }

    void TearDown() override {
        if (game_)
            ::DestroyWindow(game_);
        ::UnregisterClassA("Герои", ::GetModuleHandleA(nullptr));
        MainWindowTest::TearDown();
    }

    // A game window in front of everything, large enough for every click of the script.
    void OpenGame() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = GameProcedure;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
        windowClass.lpszClassName = "Герои";
        ASSERT_NE(::RegisterClassA(&windowClass), 0);
        game_ = ::CreateWindowExA(WS_EX_TOPMOST, "Герои", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                  nullptr, ::GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(game_, nullptr);
        gGameKeys.clear();
    }

    void PressGo5000() { ::SendMessageA(Access().Go5000(), BM_CLICK, 0, 0); }

    ScratchFolder folder;
    HWND game_ = nullptr;
};

TEST_F(MainWindowRunTest, DigWithoutTheGameShowsThePlainMessageOnly) {
    MessageBoxWatcher watcher;
    Access().GameWindow() = reinterpret_cast<HWND>(1);

    PressGo5000();

    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].caption, "Zentrik");
    EXPECT_EQ(watcher.Boxes()[0].text, "Окно героев не найдено.");
    EXPECT_EQ(Access().GameWindow(), nullptr);
    EXPECT_FALSE(win::DirectoryExists(Access().SaveDir()));
    EXPECT_EQ(Access().Status().PanelText(0), "");
    EXPECT_EQ(Access().Status().PanelText(1), "");
}

TEST_F(MainWindowRunTest, TimerTicksAddDotsOnlyWhileRunning) {
    auto fields = Access();
    fields.Running() = true;
    fields.Status().SetPanelText(1, "Раскопки ...");
    fields.Timer().SetEnabled(true);
    EXPECT_TRUE(PumpUntil([&] { return fields.Status().PanelText(1) == "Раскопки ....."; }));

    fields.Running() = false;
    const std::string stopped = fields.Status().PanelText(1);
    testing_support::WaitUntil([] { return false; }, 300, app::ProcessMessages);
    EXPECT_EQ(fields.Status().PanelText(1), stopped);
    fields.Timer().SetEnabled(false);
}

TEST_F(MainWindowRunTest, ADigMakesItsAttemptsOnTheGameAndFilesThem) {
    OpenGame();
    MessageBoxWatcher watcher;
    auto fields = Access();
    fields.DigTry() = 1;
    fields.Speed() = 1;
    fields.CastleNumber() = 1;

    PressGo5000();
    PumpUntil([] { return gGameKeys.size() >= 18; });

    EXPECT_EQ(watcher.Boxes().size(), 0u);
    EXPECT_EQ(fields.GameWindow(), game_);
    const std::vector<UINT> script{'L',       'S',       VK_RETURN, VK_RETURN, VK_ESCAPE, 'S',
                                   VK_RETURN, VK_RETURN, VK_RETURN, VK_RETURN, 'T',       VK_RETURN,
                                   VK_ESCAPE, VK_ESCAPE, VK_ESCAPE, 'N',       VK_RETURN, VK_ESCAPE};
    EXPECT_EQ(gGameKeys, script);
    EXPECT_EQ(fields.Status().PanelText(0), "1 из 1");
    EXPECT_EQ(fields.Status().PanelText(1), "Раскопки закончены.");
    EXPECT_FALSE(fields.Running());
    EXPECT_FALSE(fields.Timer().Enabled());
    EXPECT_EQ(EntryNames(folder / "Games"), std::set<std::string>{"SAVE1.GM1"});
    // One picture and its save copy, under the name of whatever hero the screen showed.
    const std::set<std::string> filed = EntryNames(folder / "tmp\\5000");
    ASSERT_EQ(filed.size(), 2u);
    const std::string picture = *filed.begin(); // "<hero>.bmp" sorts before "<hero>5000.GM1"
    ASSERT_GT(picture.size(), 4u);
    const std::string hero = picture.substr(0, picture.size() - 4);
    EXPECT_EQ(filed, (std::set<std::string>{hero + ".bmp", hero + "5000.GM1"}));
    EXPECT_EQ(ReadBytes(folder / ("tmp\\5000\\" + hero + "5000.GM1")), "save");
}

} // namespace
