#include "support/zentrik_session.h"

#include "support/remote_memory.h"
#include "win/handles.h"

#include <commctrl.h>

namespace testing_support {
namespace {

constexpr const char* kGameKey = "SOFTWARE\\Buka\\3DO\\Heroes of Might and Magic Platinum\\1.000";
constexpr const char* kAppPath = "AppPath";

struct ChildSearch {
    HWND main;
    const char* className;
    POINT point;
    HWND found;
};

BOOL CALLBACK MatchChild(HWND child, LPARAM parameter) {
    auto& search = *reinterpret_cast<ChildSearch*>(parameter);
    char name[64];
    if (!::IsWindowVisible(child) || !::GetClassNameA(child, name, sizeof name) ||
        lstrcmpiA(name, search.className) != 0)
        return TRUE;
    RECT area;
    ::GetWindowRect(child, &area);
    ::MapWindowPoints(nullptr, search.main, reinterpret_cast<POINT*>(&area), 2);
    if (!::PtInRect(&area, search.point))
        return TRUE;
    // A group box is a button too and holds its buttons: the innermost window wins.
    if (!search.found || ::IsChild(search.found, child))
        search.found = child;
    return TRUE;
}

int Scaled(int length96) {
    win::WindowDc screen(nullptr);
    return ::MulDiv(length96, screen.Get() ? ::GetDeviceCaps(screen.Get(), LOGPIXELSY) : 96, 96);
}

struct TopWindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchDialog(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<TopWindowSearch*>(parameter);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    char name[16];
    if (owner == search.processId && ::IsWindowVisible(window) && ::GetClassNameA(window, name, sizeof name) &&
        lstrcmpA(name, "#32770") == 0) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectStaticText(HWND child, LPARAM parameter) {
    char name[16];
    if (::GetClassNameA(child, name, sizeof name) && lstrcmpiA(name, "Static") == 0) {
        char text[1024];
        const int length = ::GetWindowTextA(child, text, sizeof text);
        if (length > 0)
            reinterpret_cast<std::string*>(parameter)->append(text, static_cast<std::size_t>(length));
    }
    return TRUE;
}

} // namespace

GameRegistration::GameRegistration(const std::string& appPath) {
    HKEY existing = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kGameKey, 0, KEY_READ, &existing) == ERROR_SUCCESS) {
        win::RegKey key(existing);
        keyExisted_ = true;
        char value[1024];
        DWORD size = sizeof value, type = 0;
        if (::RegQueryValueExA(key.Get(), kAppPath, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
                ERROR_SUCCESS &&
            type == REG_SZ)
            previousAppPath_ = std::string(value, size ? size - 1 : 0);
    }
    HKEY created = nullptr;
    ::RegCreateKeyExA(HKEY_LOCAL_MACHINE, kGameKey, 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr);
    win::RegKey key(created);
    ::RegSetValueExA(key.Get(), kAppPath, 0, REG_SZ, reinterpret_cast<const BYTE*>(appPath.c_str()),
                     static_cast<DWORD>(appPath.size() + 1));
}

GameRegistration::~GameRegistration() {
    if (!keyExisted_) {
        ::RegDeleteKeyA(HKEY_LOCAL_MACHINE, kGameKey);
        return;
    }
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kGameKey, 0, KEY_WRITE, &opened) != ERROR_SUCCESS)
        return;
    win::RegKey key(opened);
    if (previousAppPath_)
        ::RegSetValueExA(key.Get(), kAppPath, 0, REG_SZ, reinterpret_cast<const BYTE*>(previousAppPath_->c_str()),
                         static_cast<DWORD>(previousAppPath_->size() + 1));
    else
        ::RegDeleteValueA(key.Get(), kAppPath);
}

HWND ZentrikWindow::ControlAt(const char* className, int x, int y) const {
    ChildSearch search{main_, className, {Scaled(x), Scaled(y)}, nullptr};
    ::EnumChildWindows(main_, &MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void ZentrikWindow::SetAttempts(int attempts) const {
    ::SendMessageA(ControlAt("Edit", 130, 20), WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(std::to_string(attempts).c_str()));
}

void ZentrikWindow::SetCastleNumber(int castle) const {
    ::SendMessageA(ControlAt("Edit", 85, 48), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(std::to_string(castle).c_str()));
}

void ZentrikWindow::SetResultsFolder(const std::string& folder) const {
    ::SendMessageA(ControlAt("Edit", 20, 95), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
}

// Picked as the user's click in the list would: the selection, then its notification.
void ZentrikWindow::SetHero(int hero) const {
    HWND list = ControlAt("ComboBox", 164 + 20, 39 + 10);
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(hero), 0);
    ::SendMessageA(main_, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(list), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
}

// Posted, as the menu posts its command: a click posted later is handled after it.
void ZentrikWindow::SetSpeed(MainCommand speedItem) const {
    ::PostMessageA(main_, WM_COMMAND, MAKEWPARAM(speedItem, 0), 0);
}

// Buttons within the groups: "Копать" at 10,17 and "Статистика" at 95,17, 75 by 25, of
// groups that stand at 8,113 and 8,171.
HWND ZentrikWindow::GroupButton(int mode, int left) const {
    return ControlAt("Button", 8 + left + 37, (mode ? 171 : 113) + 17 + 12);
}

// Posted, not sent: the run goes on inside the button's handler.
void ZentrikWindow::PressDig(int mode) const {
    ::PostMessageA(GroupButton(mode, 10), BM_CLICK, 0, 0);
}

bool ZentrikWindow::Dig(int mode, DWORD milliseconds, std::string* messageBox) const {
    const std::string finished = "Раскопки закончены.";
    // Once the run shows its progress text, its end is the closing text.
    PressDig(mode);
    const DWORD start = ::GetTickCount();
    while (PanelText(1) == finished && !MessageBoxText() && ::GetTickCount() - start < milliseconds)
        ::Sleep(20);
    return WaitForPanel(1, finished, milliseconds, messageBox);
}

bool ZentrikWindow::Statistics(int mode) const {
    // Sent: the command runs to its end without pumping, inside the click.
    // A failure shows its message box inside the click, so the click does not come back.
    DWORD_PTR ignored = 0;
    return ::SendMessageTimeoutA(GroupButton(mode, 95), BM_CLICK, 0, 0, SMTO_NORMAL, 30000, &ignored) &&
           !MessageBoxText() && PanelText(1) == "Статистика рассчитана.";
}

std::string ZentrikWindow::PanelText(int panel) const {
    HWND statusBar = ControlAt(STATUSCLASSNAMEA, 10, 238);
    constexpr SIZE_T kBufferSize = 512;
    const RemoteMemory remote(statusBar, kBufferSize);
    if (!statusBar || !remote)
        return {};
    DWORD_PTR length = 0;
    // The program answers at its next pump; a run pumps after every click. The text may
    // change between the two answers, so its length is the one the copy reports.
    if (::SendMessageTimeoutA(statusBar, SB_GETTEXTLENGTHA, panel, 0, SMTO_NORMAL, 10000, &length) &&
        LOWORD(length) < kBufferSize / 2 &&
        ::SendMessageTimeoutA(statusBar, SB_GETTEXTA, panel, remote.Address(), SMTO_NORMAL, 10000, &length) &&
        LOWORD(length) < kBufferSize)
        return remote.Read().substr(0, LOWORD(length));
    return {};
}

std::optional<std::string> ZentrikWindow::MessageBoxText() const {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(main_, &processId);
    TopWindowSearch search{processId, nullptr};
    ::EnumWindows(&MatchDialog, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return std::nullopt;
    std::string text;
    ::EnumChildWindows(search.found, &CollectStaticText, reinterpret_cast<LPARAM>(&text));
    return text;
}

bool ZentrikWindow::WaitForPanel(int panel, const std::string& text, DWORD milliseconds,
                                 std::string* messageBox) const {
    const DWORD start = ::GetTickCount();
    do {
        if (auto box = MessageBoxText()) {
            if (messageBox)
                *messageBox = *box;
            return false;
        }
        if (PanelText(panel) == text)
            return true;
        ::Sleep(100);
    } while (::GetTickCount() - start < milliseconds);
    return false;
}

} // namespace testing_support
