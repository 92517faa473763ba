#include "about_test_support.h"
#include "support/process.h"
#include "win/handles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

using about_testing::Control;
using about_testing::MainWindowStandIn;
using about_testing::ShowModalWhile;

const char* const kMailto = "mailto";
const char* const kBackup = "Software\\Zentrik test backup of mailto";
const std::string kErrorStart =
    "Ошибка отправки письма: Не могу запустить почтового клиента. E-mail client error #";

win::RegKey OpenKey(HKEY root, const char* path) {
    HKEY key = nullptr;
    return win::RegKey(::RegOpenKeyExA(root, path, 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr);
}

win::RegKey CreateKey(HKEY root, const char* path) {
    HKEY key = nullptr;
    const LONG status = ::RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return win::RegKey(status == ERROR_SUCCESS ? key : nullptr);
}

// The prefix's association of mailto: links, changed for one test and put back afterwards
// (also when an earlier run ended before it could put it back).
class MailtoAssociation {
public:
    MailtoAssociation() {
        Restore();
        const win::RegKey original = OpenKey(HKEY_CLASSES_ROOT, kMailto);
        if (!original)
            return;
        const win::RegKey backup = CreateKey(HKEY_CURRENT_USER, kBackup);
        EXPECT_EQ(::RegCopyTreeA(original.Get(), nullptr, backup.Get()), ERROR_SUCCESS);
    }
    ~MailtoAssociation() { Restore(); }

    void SetCommand(const std::string& command) {
        const win::RegKey key = CreateKey(HKEY_CLASSES_ROOT, "mailto\\shell\\open\\command");
        ASSERT_TRUE(key);
        ASSERT_EQ(::RegSetValueExA(key.Get(), nullptr, 0, REG_SZ,
                                   reinterpret_cast<const BYTE*>(command.c_str()),
                                   static_cast<DWORD>(command.size() + 1)),
                  ERROR_SUCCESS);
    }
    void Remove() { ::RegDeleteTreeA(HKEY_CLASSES_ROOT, kMailto); }

private:
    static void Restore() {
        {
            const win::RegKey backup = OpenKey(HKEY_CURRENT_USER, kBackup);
            if (!backup)
                return;
            ::RegDeleteTreeA(HKEY_CLASSES_ROOT, kMailto);
            const win::RegKey restored = CreateKey(HKEY_CLASSES_ROOT, kMailto);
            EXPECT_EQ(::RegCopyTreeA(backup.Get(), nullptr, restored.Get()), ERROR_SUCCESS);
        }
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kBackup);
    }
};

std::string ReadWhenPresent(const std::string& path, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while (::GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES &&
           ::GetTickCount() - start < milliseconds)
        ::Sleep(50);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AboutMailLink : public ::testing::Test {
protected:
    AboutMailLink() : main_(MainWindowStandIn()), box_(std::make_unique<TfAbout>()) {}

    // A click on the middle of the link: a press and a release there.
    POINT LinkCentre() const {
        RECT link;
        ::GetWindowRect(Control(box_->Handle(), about_ids::laEmail), &link);
        return {(link.left + link.right) / 2, (link.top + link.bottom) / 2};
    }
    // As the panel under the link receives it.
    void SendClick() const {
        HWND panel = Control(box_->Handle(), about_ids::paAbout);
        POINT point = LinkCentre();
        ::ScreenToClient(panel, &point);
        ::SendMessageA(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        ::SendMessageA(panel, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
    // As the mouse makes it, on the shown box.
    void MouseClick() const {
        const POINT point = LinkCentre();
        ::SetCursorPos(point.x, point.y);
        INPUT clicks[2] = {};
        clicks[0].type = clicks[1].type = INPUT_MOUSE;
        clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        ::SendInput(2, clicks, sizeof(INPUT));
    }

    MailtoAssociation association_;
    HWND main_;
    std::unique_ptr<TfAbout> box_;
};

TEST_F(AboutMailLink, TheMailClientGetsTheLinkUnescaped) {
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    const std::string recorded = std::string(temp) + "zentrik-mail-link.txt";
    ::DeleteFileA(recorded.c_str());
    association_.SetCommand('"' + testing_support::ProgramFolder() + "mail_recorder.exe\" \"" + recorded +
                            "\" \"%1\"");

    SendClick();

    EXPECT_EQ(ReadWhenPresent(recorded, 10000), "mailto:zentrik@example.org?subject=Zentrik. версия 2.1.1.1");
    ::DeleteFileA(recorded.c_str());
}

TEST_F(AboutMailLink, WithoutAMailClientTheErrorNamesTheShellsNumberAndTheAddress) {
    association_.Remove();
    try {
        box_->laEmailClick();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        ASSERT_EQ(message.substr(0, kErrorStart.size()), kErrorStart);
        std::size_t digits = 0;
        const int number = std::stoi(message.substr(kErrorStart.size()), &digits);
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 32);
        EXPECT_EQ(message.substr(kErrorStart.size() + digits), ". \r\nzentrik@example.org");
    }
}

// The default error box shows the message over the about box, which stays open and modal;
// OK then closes the about box as usual.
TEST_F(AboutMailLink, TheErrorBoxLeavesTheAboutBoxOpenAndModal) {
    association_.Remove();
    HWND box = box_->Handle();
    HWND errorBox = nullptr;
    std::string errorText;
    ShowModalWhile(*box_, {
                              [&] { MouseClick(); },
                              [&] {
                                  errorBox = about_testing::FindDialog();
                                  ASSERT_NE(errorBox, nullptr) << "no error box";
                                  EXPECT_EQ(::GetWindow(errorBox, GW_OWNER), box);
                                  char caption[64] = {};
                                  ::GetWindowTextA(errorBox, caption, sizeof caption);
                                  EXPECT_STREQ(caption, "Zentrik");
                                  for (HWND child = ::GetWindow(errorBox, GW_CHILD); child;
                                       child = ::GetWindow(child, GW_HWNDNEXT)) {
                                      char text[512] = {};
                                      ::GetWindowTextA(child, text, sizeof text);
                                      if (std::string(text).starts_with(kErrorStart))
                                          errorText = text;
                                  }
                                  EXPECT_TRUE(::IsWindowVisible(box));
                                  EXPECT_FALSE(::IsWindowEnabled(box)) << "the error box is modal to it";
                                  EXPECT_FALSE(::IsWindowEnabled(main_));
                                  ::PostMessageA(errorBox, WM_COMMAND, IDOK, 0);
                              },
                              [&] {
                                  EXPECT_FALSE(::IsWindow(errorBox));
                                  EXPECT_TRUE(::IsWindowVisible(box));
                                  EXPECT_TRUE(::IsWindowEnabled(box));
                                  EXPECT_FALSE(::IsWindowEnabled(main_)) << "still modal";
                                  EXPECT_EQ(::GetFocus(), Control(box, about_ids::btOK));
                                  ::PostMessageA(Control(box, about_ids::btOK), BM_CLICK, 0, 0);
                              },
                          });
    // The full-stop rule of the error box: the address ends in a letter.
    EXPECT_TRUE(errorText.ends_with(". \r\nzentrik@example.org.")) << errorText;
    EXPECT_TRUE(::IsWindowEnabled(main_));
}

} // namespace
