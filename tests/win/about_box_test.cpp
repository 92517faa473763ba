#include "about_test_support.h"
#include "support/process.h"
#include "win/app.h"
#include "win/controls.h"
#include "win/text_label.h"

#include "support/window_geometry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace {

using testing_support::RectInParent;
using testing_support::TextExtent;

using about_testing::Control;
using about_testing::ControlText;
using about_testing::MainWindowStandIn;
using about_testing::PressKey;
using about_testing::ShowModalWhile;
namespace ids = about_ids;

// The values of res/zentrik.rc, which this test program carries as its own.
const char* const kProductName = "Zentrik";
const char* const kFileVersion = "2.1.1.1";
const char* const kCopyright = "© 2026 Команда Zentrik";
const char* const kProgrammer = "Команда Zentrik";
const char* const kEmail = "zentrik@example.org";
const char* const kThanks = "Анне, Борису, Глебу";

LOGFONTA FontOf(HWND control) {
    LOGFONTA font{};
    ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

class AboutBox : public ::testing::Test {
protected:
    AboutBox() : main_(MainWindowStandIn()), box_(std::make_unique<TfAbout>()) {}

    HWND Box() const { return box_->Handle(); }
    HWND Get(int id) const { return Control(Box(), id); }
    std::string Text(int id) const { return ControlText(Box(), id); }

    // The box is closed and the main window has the control back.
    void ExpectClosed() const {
        EXPECT_TRUE(::IsWindow(Box()));
        EXPECT_FALSE(::IsWindowVisible(Box()));
        EXPECT_TRUE(::IsWindowEnabled(main_));
        EXPECT_EQ(::GetActiveWindow(), main_);
    }

    HWND main_;
    std::unique_ptr<TfAbout> box_;
};

TEST_F(AboutBox, LabelsShowTheVersionStringsBesideTheFixedTexts) {
    const std::map<int, std::string> expected = {{ids::laProductName, kProductName},
                                                 {ids::laVersion, "версия:"},
                                                 {ids::laFileVersion, kFileVersion},
                                                 {ids::laLegalCopyright, kCopyright},
                                                 {ids::laPr, "Программист:"},
                                                 {ids::laPrName, kProgrammer},
                                                 {ids::laPrEmail, "email:"},
                                                 {ids::laEmail, kEmail},
                                                 {ids::laThanks, "отдельное спасибо:"},
                                                 {ids::lath, kThanks},
                                                 {ids::btOK, "OK"}};
    for (const auto& [id, text] : expected)
        EXPECT_EQ(Text(id), text) << "control " << id;
    EXPECT_EQ(win::WindowText(Box()), "О программе...");
}

// The resource spells two keys "LegalTrademarks" and "OriginalFilename"; they are found all
// the same.
TEST_F(AboutBox, VersionInfoHoldsTheTenKeysThenTheirValues) {
    const std::array<std::string, 20> expected = {
        "CompanyName",    "FileDescription", "FileVersion",      "InternalName",
        "LegalCopyright", "LegalTradeMarks", "OriginalFileName", "ProductName",
        "ProductVersion", "Comments",        kProgrammer,        "Помощник раскопок для Героев",
        kFileVersion,     "Zentrik",         kCopyright,         kThanks,
        "Zentrik.exe",    kProductName,      "2.1.1.1",          kEmail};
    EXPECT_EQ(VersionInfo, expected);
}

TEST_F(AboutBox, ControlsLieWhereTheLayoutPutsThem) {
    struct Place {
        int id;
        int x, y, width, height; // 0 for a size that fits the text
    };
    const Place places[] = {
        {ids::paImage, 0, 0, 150, 150},
        {ids::paAbout, 150, 0, 260, 150},
        {ids::im, 0, 0, 150, 150},
        {ids::paLine, 6, 20, 241, 1},
        {ids::btOK, 158, 117, 95, 25},
        {ids::laProductName, 6, 1, 0, 0},
        {ids::laVersion, 110, 1, 0, 0},
        {ids::laFileVersion, 158, 1, 0, 0},
        {ids::laLegalCopyright, 6, 26, 0, 0},
        {ids::laPr, 6, 43, 0, 0},
        {ids::laPrName, 88, 43, 0, 0},
        {ids::laPrEmail, 6, 60, 0, 0},
        {ids::laEmail, 43, 60, 0, 0},
        {ids::laThanks, 6, 77, 0, 0},
        {ids::lath, 15, 94, 0, 0},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.id);
        HWND control = Get(place.id);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE);
        const RECT rect = RectInParent(control);
        EXPECT_EQ(rect.left, app::Scale(place.x));
        EXPECT_EQ(rect.top, app::Scale(place.y));
        if (place.width) {
            // The picture is drawn unscaled.
            const bool unscaled = place.id == ids::im;
            EXPECT_EQ(rect.right - rect.left, unscaled ? place.width : app::Scale(place.width));
            EXPECT_EQ(rect.bottom - rect.top, unscaled ? place.height : app::Scale(place.height));
        }
    }
    RECT client;
    ::GetClientRect(Box(), &client);
    EXPECT_EQ(client.right, app::Scale(410));
    EXPECT_EQ(client.bottom, app::Scale(150));
}

TEST_F(AboutBox, LabelsFitTheirTextInTahomaAndOnlyTheLinkIsUnderlined) {
    for (int id : {ids::laProductName, ids::laVersion, ids::laFileVersion, ids::laLegalCopyright, ids::laPr,
                   ids::laPrName, ids::laPrEmail, ids::laEmail, ids::laThanks, ids::lath, ids::btOK}) {
        SCOPED_TRACE(id);
        const LOGFONTA font = FontOf(Get(id));
        EXPECT_STREQ(font.lfFaceName, "Tahoma");
        EXPECT_EQ(font.lfHeight, app::Scale(-13));
        EXPECT_EQ(font.lfWeight, FW_NORMAL);
        EXPECT_FALSE(font.lfItalic);
        EXPECT_EQ(font.lfUnderline != 0, id == ids::laEmail);
        if (id == ids::lath || id == ids::btOK)
            continue;
        const RECT rect = RectInParent(Get(id));
        const SIZE extent = TextExtent(Get(id), Text(id));
        EXPECT_EQ(rect.right - rect.left, extent.cx);
        EXPECT_EQ(rect.bottom - rect.top, extent.cy);
    }
    // The thanks wrap within 63 pixels, one name a line, and still fit the box.
    const RECT thanks = RectInParent(Get(ids::lath));
    const int lineHeight = TextExtent(Get(ids::lath), "").cy;
    EXPECT_EQ(thanks.right - thanks.left, app::Scale(63));
    EXPECT_EQ(thanks.bottom - thanks.top, 3 * lineHeight);
    EXPECT_LE(thanks.bottom, app::Scale(150));
}

TEST_F(AboutBox, ThePictureIsOurs150By150At24BitsAPixel) {
    const auto picture =
        reinterpret_cast<HBITMAP>(::SendMessageA(Get(ids::im), STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(picture, nullptr);
    BITMAP bitmap{};
    ASSERT_TRUE(::GetObjectA(picture, sizeof bitmap, &bitmap));
    EXPECT_EQ(bitmap.bmWidth, 150);
    EXPECT_EQ(bitmap.bmHeight, 150);
    EXPECT_EQ(bitmap.bmBitsPixel, 24);
}

TEST_F(AboutBox, FrameIsAFixedToolWindowWithOnlyTheCloseButton) {
    const LONG style = ::GetWindowLongA(Box(), GWL_STYLE);
    const LONG exStyle = ::GetWindowLongA(Box(), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_EQ(::GetWindow(Box(), GW_OWNER), main_);
    EXPECT_FALSE(::IsWindowVisible(Box())) << "created hidden";
}

TEST_F(AboutBox, OkIsTheDefaultButtonAndKeepsTheFocusWhileEscDoesNotClose) {
    HWND ok = Get(ids::btOK);
    ShowModalWhile(*box_, {
                              [&] {
                                  EXPECT_TRUE(::IsWindowVisible(Box()));
                                  EXPECT_FALSE(::IsWindowEnabled(main_)) << "the main window takes no input";
                                  EXPECT_EQ(::GetFocus(), ok);
                                  EXPECT_TRUE(::SendMessageA(ok, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
                                  PressKey(VK_ESCAPE);
                              },
                              [&] {
                                  EXPECT_TRUE(::IsWindowVisible(Box())) << "Esc closed the box";
                                  PressKey(VK_TAB);
                              },
                              [&] {
                                  EXPECT_EQ(::GetFocus(), ok);
                                  PressKey(VK_RETURN);
                              },
                          });
    ExpectClosed();
}

TEST_F(AboutBox, EveryWayOfClosingHidesTheSameBox) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"OK clicked", [&] { ::PostMessageA(Get(ids::btOK), BM_CLICK, 0, 0); }},
        {"close button", [&] { ::PostMessageA(Box(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Alt+F4",
         [&] {
             const LPARAM altDown = static_cast<LPARAM>(KF_ALTDOWN) << 16 | 1;
             ::PostMessageA(::GetFocus(), WM_SYSKEYDOWN, VK_F4, altDown);
         }},
        {"WM_CLOSE", [&] { ::PostMessageA(Box(), WM_CLOSE, 0, 0); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        ShowModalWhile(*box_, {close});
        ExpectClosed();
    }
}

TEST_F(AboutBox, OpensCentredOnTheDesktopFirstThenWhereItWasLeft) {
    RECT first{};
    ShowModalWhile(*box_, {[&] {
        ::GetWindowRect(Box(), &first);
        const int centreX =
            ::GetSystemMetrics(SM_XVIRTUALSCREEN) + ::GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2;
        const int centreY =
            ::GetSystemMetrics(SM_YVIRTUALSCREEN) + ::GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2;
        EXPECT_NEAR((first.left + first.right) / 2, centreX, 1);
        EXPECT_NEAR((first.top + first.bottom) / 2, centreY, 1);
        ::SetWindowPos(Box(), nullptr, first.left - 100, first.top + 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        ::PostMessageA(Box(), WM_CLOSE, 0, 0);
    }});
    const std::string texts = Text(ids::laProductName) + Text(ids::laFileVersion) + Text(ids::lath);
    ShowModalWhile(*box_, {[&] {
        RECT second;
        ::GetWindowRect(Box(), &second);
        EXPECT_EQ(second.left, first.left - 100);
        EXPECT_EQ(second.top, first.top + 70);
        EXPECT_EQ(Text(ids::laProductName) + Text(ids::laFileVersion) + Text(ids::lath), texts);
        EXPECT_EQ(Text(ids::laEmail), kEmail);
        ::PostMessageA(Box(), WM_CLOSE, 0, 0);
    }});
}

TEST_F(AboutBox, TheHandCursorShowsOverTheMailLinkOnly) {
    HWND panel = Get(ids::paAbout);
    HCURSOR hand = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND));
    for (int id : {ids::laEmail, ids::laPrEmail, ids::lath}) {
        SCOPED_TRACE(id);
        RECT label;
        ::GetWindowRect(Get(id), &label);
        ::SetCursorPos((label.left + label.right) / 2, (label.top + label.bottom) / 2);
        ::SetCursor(nullptr);
        ::SendMessageA(panel, WM_SETCURSOR, reinterpret_cast<WPARAM>(panel),
                       MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(::GetCursor() == hand, id == ids::laEmail);
    }
}

// A file that cannot be read, or whose only string table is another translation, gives ten
// empty values; a missing key leaves only its own value empty.
TEST(ReadVersionStrings, GivesEmptyValuesWhereTheRussianTableHasNone) {
    const std::string bin = testing_support::ProgramFolder();
    const VersionStrings none{};
    EXPECT_EQ(ReadVersionStrings(bin + "no such program.exe"), none);
    EXPECT_EQ(ReadVersionStrings(bin + "about_probe_english.exe"), none);
    const VersionStrings noComments = ReadVersionStrings(bin + "about_probe_no_comments.exe");
    EXPECT_EQ(noComments[VersionKey::kComments], "");
    EXPECT_EQ(noComments[VersionKey::kOriginalFileName], "probe.exe");
    EXPECT_EQ(noComments[VersionKey::kProductName], "Проба");
}

// Programs built with another version resource, or none, show what they carry, without a
// message: a message box would keep the probe from ending.
TEST(AboutBoxVersionResource, OtherProgramsShowTheirOwnValuesOrNothing) {
    const std::map<int, std::string> fixed = {{ids::laVersion, "версия:"},
                                              {ids::laPr, "Программист:"},
                                              {ids::laPrEmail, "email:"},
                                              {ids::laThanks, "отдельное спасибо:"}};
    std::map<int, std::string> empty = fixed;
    for (int id : {ids::laProductName, ids::laFileVersion, ids::laLegalCopyright, ids::laPrName, ids::laEmail,
                   ids::lath})
        empty[id] = "";
    std::map<int, std::string> noComments = empty;
    noComments[ids::laProductName] = "Проба";
    noComments[ids::laFileVersion] = "9.8.7.6";
    noComments[ids::laLegalCopyright] = "© Проба";
    noComments[ids::laPrName] = "Проверяющий";
    noComments[ids::lath] = "Первому, Второму";

    const std::pair<const char*, const std::map<int, std::string>*> probes[] = {
        {"about_probe_bare.exe", &empty},
        {"about_probe_english.exe", &empty},
        {"about_probe_no_comments.exe", &noComments},
    };
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    for (const auto& [probe, expected] : probes) {
        SCOPED_TRACE(probe);
        const std::string output = std::string(temp) + probe + ".txt";
        ::DeleteFileA(output.c_str());
        testing_support::ChildProcess child('"' + testing_support::ProgramFolder() + probe + "\" \"" +
                                            output + '"');
        ASSERT_TRUE(child.Started());
        ASSERT_TRUE(child.WaitForExit(20000)) << "the probe did not end: a message box?";
        DWORD exitCode = 1;
        ::GetExitCodeProcess(child.Handle(), &exitCode);
        EXPECT_EQ(exitCode, 0u);

        std::ifstream in(output, std::ios::binary);
        std::map<int, std::string> labels;
        for (std::string line; std::getline(in, line);) {
            const auto equals = line.find('=');
            labels[std::stoi(line.substr(0, equals))] = line.substr(equals + 1);
        }
        EXPECT_EQ(labels, *expected);
        ::DeleteFileA(output.c_str());
    }
}

} // namespace
