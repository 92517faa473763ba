// The main window's fields, controls and handlers, driven through its window messages.

#include "main_window_fixture.h"
#include "support/keyboard.h"
#include "win/app.h"
#include "win/handles.h"

#include <commctrl.h>

namespace {

std::string Text(HWND window) {
    char text[1024] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// The command id of a menu item found by its captions from the menu bar down.
UINT FindMenuItem(HMENU menu, std::initializer_list<const char*> path) {
    UINT id = 0;
    for (const char* caption : path) {
        id = 0;
        HMENU next = nullptr;
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            char text[128] = {};
            ::GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            if (std::string(text) == caption) {
                id = ::GetMenuItemID(menu, i);
                next = ::GetSubMenu(menu, i);
                break;
            }
        }
        EXPECT_TRUE(id != 0 || next) << "no menu item " << caption;
        menu = next;
    }
    return id;
}

const char* const kSpeedPath[] = {"Сверх быстрая", "Быстрая", "Средняя", "Медленная"};

// The user's choice of a speed item: the menu item's command.
void ChooseSpeed(HWND window, const char* caption) {
    const UINT id = FindMenuItem(::GetMenu(window), {"Настройки", "Скорость", caption});
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// The captions of the checked speed items.
std::vector<std::string> CheckedSpeeds(HWND window) {
    std::vector<std::string> checked;
    for (const char* caption : kSpeedPath) {
        const UINT id = FindMenuItem(::GetMenu(window), {"Настройки", "Скорость", caption});
        if (::GetMenuState(::GetMenu(window), id, MF_BYCOMMAND) & MF_CHECKED)
            checked.emplace_back(caption);
    }
    return checked;
}

// ---- Start-up ----------------------------------------------------------------------------

struct InstallCase {
    const char* name;
    DWORD type;
    std::string appPath; // the value's bytes
    const char* gamesDir;
    const char* saveDir;
};

const InstallCase kInstallCases[] = {
    {"final backslash", REG_SZ, std::string("C:\\Games\\Heroes\\\0", 17), "C:\\Games\\Heroes\\Games",
     "C:\\Games\\Heroes\\Games\\tmp"},
    {"no final backslash", REG_SZ, std::string("C:\\Heroes\0", 10), "C:\\HeroesGames",
     "C:\\HeroesGames\\tmp"},
    {"empty value", REG_SZ, std::string("\0", 1), "Games", "Games\\tmp"},
    {"expandable, not expanded", REG_EXPAND_SZ, std::string("%ProgramFiles%\\Heroes\\\0", 23),
     "%ProgramFiles%\\Heroes\\Games", "%ProgramFiles%\\Heroes\\Games\\tmp"},
    {"embedded zero", REG_SZ, std::string("C:\\Heroes\\\0old\0", 15), "C:\\Heroes\\Games",
     "C:\\Heroes\\Games\\tmp"},
};

TEST_F(MainWindowTest, FormCreateSetsTheFieldsFromTheInstallFolder) {
    for (const InstallCase& c : kInstallCases) {
        SCOPED_TRACE(c.name);
        gameKey.SetAppPath(c.type, c.appPath);
        Open();
        auto fields = Access();
        EXPECT_EQ(fields.GamesDir(), c.gamesDir);
        EXPECT_EQ(fields.SaveDir(), c.saveDir);
        EXPECT_EQ(Text(fields.SaveDirBox()), c.saveDir);
        EXPECT_EQ(fields.Speed(), 2);
        EXPECT_EQ(fields.CastleNumber(), 1);
        EXPECT_EQ(fields.Hero(), 0);
        EXPECT_EQ(fields.DigTry(), 1);
        EXPECT_FALSE(fields.Running());
        EXPECT_EQ(fields.GameWindow(), nullptr);
        EXPECT_EQ(fields.BarbarianCount() + fields.KnightCount() + fields.WarlockCount() +
                      fields.SorceressCount(),
                  0);
        TearDown();
    }
}

TEST_F(MainWindowTest, MissingValueGivesFoldersRelativeToTheCurrentFolder) {
    gameKey.CreateWithoutValue();
    Open();
    EXPECT_EQ(Access().GamesDir(), "Games");
    EXPECT_EQ(Access().SaveDir(), "Games\\tmp");
}

struct StartFailureCase {
    const char* name;
    bool keyMissing;
    const char* shownText;
};

const StartFailureCase kStartFailures[] = {
    {"missing key", true,
     "Не найден ключ реестра\r\nSOFTWARE\\Buka\\3DO\\Heroes of Might and Magic Platinum\\1.000."},
    {"number value", false, "Invalid data type for 'AppPath'"},
};

TEST_F(MainWindowTest, StartFailureIsShownAndTheWindowOpensWithEmptyFields) {
    for (const StartFailureCase& c : kStartFailures) {
        SCOPED_TRACE(c.name);
        if (c.keyMissing)
            gameKey.Remove();
        else
            gameKey.SetAppPath(REG_DWORD, std::string("\5\0\0\0", 4));
        {
            MessageBoxWatcher watcher;
            Open();
            ASSERT_EQ(watcher.Boxes().size(), 1u);
            EXPECT_EQ(watcher.Boxes()[0].caption, "Zentrik");
            EXPECT_EQ(watcher.Boxes()[0].text, c.shownText);
        }
        auto fields = Access();
        EXPECT_EQ(fields.GamesDir(), "");
        EXPECT_EQ(fields.SaveDir(), "");
        EXPECT_EQ(fields.Speed(), 0);
        EXPECT_EQ(fields.CastleNumber(), 0);
        EXPECT_EQ(fields.Hero(), 0);
        EXPECT_EQ(fields.DigTry(), 0);
        EXPECT_FALSE(fields.Running());

        // The controls show their defaults all the same.
        EXPECT_EQ(Text(fields.DigTryBox()), "1");
        EXPECT_EQ(Text(fields.CastleNumberBox()), "1");
        EXPECT_EQ(Text(fields.HeroList()), "Левый");
        EXPECT_EQ(Text(fields.SaveDirBox()), "C:\\");
        EXPECT_EQ(CheckedSpeeds(Window()), std::vector<std::string>{"Быстрая"});

        // A field takes its control's value at the control's next change.
        ChooseSpeed(Window(), "Медленная");
        EXPECT_EQ(fields.Speed(), 8);
        ::SetWindowTextA(fields.DigTryBox(), "7");
        EXPECT_EQ(fields.DigTry(), 7);
        TearDown();
    }
}

TEST_F(MainWindowTest, FolderBoxHasTheFocusAtOpenAndTabFollowsTheLayout) {
    Open();
    auto controls = Access();
    EXPECT_EQ(::GetFocus(), controls.SaveDirBox());
    const HWND order[] = {controls.SaveDirBox(), controls.ExitButton(), controls.CastleNumberBox(),
                          controls.HeroList(),   controls.DigTryBox(),  controls.Go5000(),
                          controls.Stat5000(),   controls.Go2500(),     controls.Stat2500()};
    for (size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(::GetNextDlgTabItem(Window(), order[i], FALSE), order[(i + 1) % std::size(order)])
            << "after control " << i;
}

// Typing into a box entered from the keyboard replaces its text, as in the window's
// original; a box returned to from another window keeps its caret.
TEST_F(MainWindowTest, BoxesEnteredFromTheKeyboardSelectTheirWholeText) {
    Open();
    auto controls = Access();
    const auto selection = [](HWND box) {
        DWORD start = 0, end = 0;
        ::SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return std::pair{start, end};
    };
    const auto whole = [](HWND box) { return std::pair<DWORD, DWORD>{0, ::GetWindowTextLengthA(box)}; };
    EXPECT_EQ(selection(controls.SaveDirBox()), whole(controls.SaveDirBox()));

    for (HWND box : {controls.DigTryBox(), controls.CastleNumberBox(), controls.SaveDirBox()}) {
        ::SendMessageA(box, EM_SETSEL, 1, 1);
        ::SetFocus(controls.ExitButton());
        ::SetFocus(box);
        EXPECT_EQ(::GetFocus(), box);
        EXPECT_EQ(selection(box), whole(box));
    }

    HWND other = ::CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 50, nullptr, nullptr,
                                   nullptr, nullptr);
    ::SendMessageA(controls.SaveDirBox(), EM_SETSEL, 2, 2);
    ::SetFocus(other);
    ::SetFocus(controls.SaveDirBox());
    EXPECT_EQ(selection(controls.SaveDirBox()), (std::pair<DWORD, DWORD>{2, 2}));
    ::DestroyWindow(other);
}

TEST_F(MainWindowTest, EveryControlUsesEightPointTahoma) {
    Open();
    auto controls = Access();
    for (HWND control :
         {controls.SaveDirBox(), controls.DigTryBox(), controls.HeroList(), controls.ExitButton(),
          controls.Go5000(), controls.Group2500(), controls.Status().Handle()}) {
        LOGFONTA font{};
        ASSERT_TRUE(::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0)),
                                 sizeof font, &font));
        EXPECT_STREQ(font.lfFaceName, "Tahoma");
        EXPECT_EQ(font.lfHeight, -11);
    }
}

// The title bar and the taskbar show the icon's own frame of their size, not the large one
// shrunk.
TEST_F(MainWindowTest, ClassIconsAreTheFramesOfTheSystemSizes) {
    Open();
    struct Case {
        int index;
        int widthMetric;
        int heightMetric;
    };
    for (const Case& c :
         {Case{GCLP_HICON, SM_CXICON, SM_CYICON}, Case{GCLP_HICONSM, SM_CXSMICON, SM_CYSMICON}}) {
        SCOPED_TRACE(c.index);
        const auto icon = reinterpret_cast<HICON>(::GetClassLongPtrA(Window(), c.index));
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(icon, &info));
        const win::GdiObject<HBITMAP> colour(info.hbmColor);
        const win::GdiObject<HBITMAP> mask(info.hbmMask);
        BITMAP bitmap{};
        ASSERT_TRUE(::GetObjectA(colour.Get(), sizeof bitmap, &bitmap));
        EXPECT_EQ(bitmap.bmWidth, ::GetSystemMetrics(c.widthMetric));
        EXPECT_EQ(bitmap.bmHeight, ::GetSystemMetrics(c.heightMetric));
    }
}

TEST_F(MainWindowTest, ActivationStopsOnlyAtStartUp) {
    Open();
    auto fields = Access();
    EXPECT_FALSE(fields.Running());

    // Coming back from another window and from a modal box does not run the stop command.
    fields.Running() = true;
    HWND other = ::CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                   nullptr, nullptr, nullptr);
    ASSERT_TRUE(testing_support::BringToFront(other, app::ProcessMessages));
    ASSERT_TRUE(testing_support::BringToFront(Window(), app::ProcessMessages));
    ::DestroyWindow(other);
    {
        MessageBoxWatcher watcher;
        app::ShowError("box");
    }
    app::ProcessMessages();
    EXPECT_TRUE(fields.Running());
}

TEST_F(MainWindowTest, StatusBarHasThreePanelsAllEmpty) {
    Open();
    StatusBar& status = Access().Status();
    int edges[4] = {};
    ASSERT_EQ(::SendMessageA(status.Handle(), SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges)), 3);
    EXPECT_EQ(edges[0], 70);
    EXPECT_EQ(edges[1], 220);
    EXPECT_EQ(edges[2], -1); // to the right end
    for (int panel = 0; panel < 3; ++panel)
        EXPECT_EQ(status.PanelText(panel), "") << "panel " << panel;

    status.SetPanelText(1, "Раскопки ...");
    char shown[64] = {};
    ::SendMessageA(status.Handle(), SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(shown));
    EXPECT_STREQ(shown, "Раскопки ...");
    EXPECT_FALSE(Access().Timer().Enabled());
}

// ---- Number boxes ------------------------------------------------------------------------

struct NumberCase {
    const char* text;
    int fieldWhileFocused;
    const char* textAfterLeaving;
    int fieldAfterLeaving;
};

const NumberCase kDigTryCases[] = {
    {"300", 44, "128", 128},  {"0", 0, "1", 1},
    {"", 1, "", 1},           {"abc", 1, "abc", 1},
    {"-", 1, "-", 1},         {"2147483648", 1, "2147483648", 1},
    {"-5", 251, "1", 1},      {"64", 64, "64", 64},
    {"128", 128, "128", 128}, {"2147483647", 255, "128", 128},
};

TEST_F(MainWindowTest, AttemptsBoxKeepsItsTextWhileTypedAndItsRangeWhenLeft) {
    Open();
    auto controls = Access();
    for (const NumberCase& c : kDigTryCases) {
        SCOPED_TRACE(c.text);
        ::SetFocus(controls.DigTryBox());
        ::SetWindowTextA(controls.DigTryBox(), c.text);
        EXPECT_EQ(controls.DigTry(), c.fieldWhileFocused);
        EXPECT_EQ(Text(controls.DigTryBox()), c.text);
        ::SetFocus(controls.HeroList());
        EXPECT_EQ(Text(controls.DigTryBox()), c.textAfterLeaving);
        EXPECT_EQ(controls.DigTry(), c.fieldAfterLeaving);
    }
}

TEST_F(MainWindowTest, CastleBoxIsKeptWithinOneToTwenty) {
    Open();
    auto controls = Access();
    ::SetFocus(controls.CastleNumberBox());
    ::SetWindowTextA(controls.CastleNumberBox(), "25");
    EXPECT_EQ(controls.CastleNumber(), 25);
    ::SetFocus(controls.SaveDirBox());
    EXPECT_EQ(Text(controls.CastleNumberBox()), "20");
    EXPECT_EQ(controls.CastleNumber(), 20);
}

TEST_F(MainWindowTest, LeavingForAnotherWindowKeepsTheTyping) {
    Open();
    auto controls = Access();
    ::SetFocus(controls.DigTryBox());
    ::SetWindowTextA(controls.DigTryBox(), "300");
    {
        MessageBoxWatcher watcher;
        app::ShowError("box");
    }
    EXPECT_EQ(Text(controls.DigTryBox()), "300");
    EXPECT_EQ(controls.DigTry(), 44);
    EXPECT_EQ(::GetFocus(), controls.DigTryBox());
}

enum class Step { UpKey, DownKey, UpArrow, DownArrow };

struct StepCase {
    const char* start;
    Step step;
    const char* expected;
};

const StepCase kStepCases[] = {
    {"5", Step::UpKey, "6"},       {"5", Step::DownKey, "4"},    {"5", Step::UpArrow, "6"},
    {"5", Step::DownArrow, "4"},   {"128", Step::UpKey, "128"},  {"128", Step::UpArrow, "128"},
    {"1", Step::DownKey, "1"},     {"1", Step::DownArrow, "1"},  {"300", Step::UpArrow, "128"},
    {"300", Step::DownKey, "128"}, {"-5", Step::DownArrow, "1"}, {"-5", Step::UpKey, "1"},
    {"", Step::UpArrow, "2"},      {"abc", Step::DownKey, "1"},  {"2147483647", Step::UpKey, "128"},
};

// Clicks the upper or lower half of the number box's arrows.
void ClickArrow(HWND box, bool up) {
    HWND arrows = ::FindWindowExA(box, nullptr, UPDOWN_CLASSA, nullptr);
    ASSERT_NE(arrows, nullptr);
    RECT area{};
    ::GetClientRect(arrows, &area);
    const LPARAM point = MAKELPARAM(area.right / 2, up ? area.bottom / 4 : area.bottom * 3 / 4);
    ::SendMessageA(arrows, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(arrows, WM_LBUTTONUP, 0, point);
}

TEST_F(MainWindowTest, ArrowsAndArrowKeysStepWithinTheRange) {
    Open();
    auto controls = Access();
    HWND box = controls.DigTryBox();
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(std::string(c.start) + " step " + std::to_string(static_cast<int>(c.step)));
        ::SetFocus(controls.SaveDirBox());
        ::SetWindowTextA(box, c.start);
        switch (c.step) {
        case Step::UpKey:
        case Step::DownKey:
            ::SetFocus(box);
            ::SendMessageA(box, WM_KEYDOWN, c.step == Step::UpKey ? VK_UP : VK_DOWN, 0);
            break;
        case Step::UpArrow:
        case Step::DownArrow:
            ClickArrow(box, c.step == Step::UpArrow);
            EXPECT_EQ(::GetFocus(), box);
            break;
        }
        EXPECT_EQ(Text(box), c.expected);
        EXPECT_EQ(controls.DigTry(), std::stoi(c.expected));
    }
}

// ---- Hero list, folder box, speed menu ---------------------------------------------------

TEST_F(MainWindowTest, HeroListSetsTheHeroAndDropsDownOnATypedKey) {
    Open();
    auto controls = Access();
    HWND list = controls.HeroList();
    ::SetFocus(list);
    ::SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(Text(list), "Правый");
    EXPECT_EQ(controls.Hero(), 1);
    ::SendMessageA(list, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(Text(list), "Левый");
    EXPECT_EQ(controls.Hero(), 0);

    ::SendMessageA(list, WM_CHAR, static_cast<unsigned char>('П'), 0);
    EXPECT_TRUE(::SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(controls.Hero(), 1);
    ::SendMessageA(list, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(MainWindowTest, FolderBoxTextIsTheResultsFolder) {
    Open();
    auto controls = Access();
    HWND box = controls.SaveDirBox();
    ::SetWindowTextA(box, "D:\\Раскопки ");
    EXPECT_EQ(controls.SaveDir(), "D:\\Раскопки ");
    ::SendMessageA(box, EM_SETSEL, 100, 100);
    ::SendMessageA(box, WM_CHAR, 'x', 0);
    EXPECT_EQ(controls.SaveDir(), "D:\\Раскопки x");
    ::SendMessageA(box, WM_CHAR, VK_BACK, 0);
    EXPECT_EQ(controls.SaveDir(), "D:\\Раскопки ");
}

TEST_F(MainWindowTest, BrowseButtonReplacesTheTextWithTheChosenFolder) {
    Open();
    auto controls = Access();
    char windows[MAX_PATH] = {};
    ::GetWindowsDirectoryA(windows, MAX_PATH);
    const std::string typed = std::string(windows) + "\\system32\\";
    ::SetWindowTextA(controls.SaveDirBox(), typed.c_str());
    {
        MessageBoxWatcher watcher; // answers the folder dialog with OK
        ::SendMessageA(controls.BrowseButton(), BM_CLICK, 0, 0);
        ASSERT_EQ(watcher.Boxes().size(), 1u);
    }
    const std::string chosen = Text(controls.SaveDirBox());
    EXPECT_NE(chosen, typed);
    EXPECT_EQ(_stricmp(chosen.c_str(), (std::string(windows) + "\\system32").c_str()), 0) << chosen;
    EXPECT_EQ(controls.SaveDir(), chosen);
}

TEST_F(MainWindowTest, SpeedItemsToggleAndSetTheSpeedWhenChecked) {
    Open();
    auto fields = Access();
    using Checked = std::vector<std::string>;
    EXPECT_EQ(CheckedSpeeds(Window()), Checked{"Быстрая"});

    ChooseSpeed(Window(), "Медленная");
    EXPECT_EQ(fields.Speed(), 8);
    EXPECT_EQ(CheckedSpeeds(Window()), Checked{"Медленная"});

    ChooseSpeed(Window(), "Медленная");
    EXPECT_EQ(fields.Speed(), 8);
    EXPECT_EQ(CheckedSpeeds(Window()), Checked{});

    ChooseSpeed(Window(), "Медленная");
    EXPECT_EQ(fields.Speed(), 8);
    EXPECT_EQ(CheckedSpeeds(Window()), Checked{"Медленная"});

    ChooseSpeed(Window(), "Сверх быстрая");
    EXPECT_EQ(fields.Speed(), 1);
    EXPECT_EQ(CheckedSpeeds(Window()), Checked{"Сверх быстрая"});

    ChooseSpeed(Window(), "Средняя");
    EXPECT_EQ(fields.Speed(), 4);
    EXPECT_EQ(Access().Status().PanelText(2), "");
}

TEST_F(MainWindowTest, MenuBarCaptions) {
    Open();
    HMENU bar = ::GetMenu(Window());
    ASSERT_EQ(::GetMenuItemCount(bar), 3);
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Файл", {"Выход\tAlt+F4"}},
        {"Настройки", {"Скорость"}},
        {"Помощь", {"О программе\tF1"}},
    };
    for (int i = 0; i < 3; ++i) {
        char text[64] = {};
        ::GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        EXPECT_EQ(text, expected[static_cast<size_t>(i)].first);
        HMENU popup = ::GetSubMenu(bar, i);
        ASSERT_EQ(::GetMenuItemCount(popup),
                  static_cast<int>(expected[static_cast<size_t>(i)].second.size()));
        ::GetMenuStringA(popup, 0, text, sizeof text, MF_BYPOSITION);
        EXPECT_EQ(text, expected[static_cast<size_t>(i)].second[0]);
    }
    HMENU speed = ::GetSubMenu(::GetSubMenu(bar, 1), 0);
    ASSERT_EQ(::GetMenuItemCount(speed), 4);
    for (int i = 0; i < 4; ++i) {
        char text[64] = {};
        MENUITEMINFOA item{sizeof item};
        item.fMask = MIIM_FTYPE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = sizeof text;
        ASSERT_TRUE(::GetMenuItemInfoA(speed, static_cast<UINT>(i), TRUE, &item));
        EXPECT_STREQ(text, kSpeedPath[i]);
        EXPECT_TRUE(item.fType & MFT_RADIOCHECK);
    }
}

} // namespace
