#include "win/about_window.h"

#include "resource_ids.h"
#include "win/app.h"
#include "win/controls.h"
#include "win/text_label.h"

#include <shellapi.h>

#include <stdexcept>

TfAbout* fAbout = nullptr;
std::array<std::string, 2 * kVersionKeyCount> VersionInfo;

namespace {

constexpr int kClientWidth = 410;
constexpr int kClientHeight = 150;
constexpr int kImageWidth = 150;
constexpr int kFontHeight = -13;
constexpr int kThanksWidth = 63;

const std::string& VersionValue(VersionKey key) {
    return VersionInfo[kVersionKeyCount + key];
}

std::string ExeName() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

HFONT CreateTahoma(bool underline) {
    return ::CreateFontA(app::Scale(kFontHeight), 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE,
                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
}

HBITMAP LoadPicture() {
    return static_cast<HBITMAP>(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_ABOUT),
                                             IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

} // namespace

TfAbout::TfAbout() : font_(CreateTahoma(false)), linkFont_(CreateTahoma(true)), picture_(LoadPicture()) {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;
    RECT frame{0, 0, app::Scale(kClientWidth), app::Scale(kClientHeight)};
    ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    Create("TfAbout", exStyle, style, "О программе...", 0, 0, frame.right - frame.left,
           frame.bottom - frame.top, app::MainWindow());
    CreateControls();
    FormCreate();
}

TfAbout::~TfAbout() {
    // The controls go before the fonts and the picture they use.
    if (Handle())
        ::DestroyWindow(Handle());
}

void TfAbout::CreateControls() {
    using app::Scale;
    using win::Panel;
    HINSTANCE instance = ::GetModuleHandleA(nullptr);

    // In the order the components are declared: a later label lies over an earlier one.
    paAbout =
        std::make_unique<Panel>(Handle(), about_ids::paAbout, Scale(kImageWidth), 0,
                                Scale(kClientWidth - kImageWidth), Scale(kClientHeight), Panel::kButtonFace);
    paAbout->SetHandler([this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return OnPanelMessage(message, wParam, lParam, result);
    });
    HWND panel = paAbout->Handle();
    HFONT font = font_.Get();
    laProductName = win::CreateLabel(panel, about_ids::laProductName, Scale(6), Scale(1), "", font);
    laVersion = win::CreateLabel(panel, about_ids::laVersion, Scale(110), Scale(1), "версия:", font);
    laLegalCopyright = win::CreateLabel(panel, about_ids::laLegalCopyright, Scale(6), Scale(26), "", font);
    btOK =
        ::CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                          Scale(158), Scale(117), Scale(95), Scale(25), panel,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(about_ids::btOK)), instance, nullptr);
    ::SendMessageA(btOK, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    laFileVersion = win::CreateLabel(panel, about_ids::laFileVersion, Scale(158), Scale(1), "", font);

    paImage = std::make_unique<Panel>(Handle(), about_ids::paImage, 0, 0, Scale(kImageWidth),
                                      Scale(kClientHeight), Panel::kButtonFace);
    // The picture is drawn unscaled at the top left.
    im = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, kImageWidth, kImageWidth,
                           paImage->Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(about_ids::im)),
                           instance, nullptr);
    ::SendMessageA(im, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture_.Get()));

    laPr = win::CreateLabel(panel, about_ids::laPr, Scale(6), Scale(43), "Программист:", font);
    laPrName = win::CreateLabel(panel, about_ids::laPrName, Scale(88), Scale(43), "", font);
    paLine = std::make_unique<Panel>(panel, about_ids::paLine, Scale(6), Scale(20), Scale(241), Scale(1),
                                     RGB(0, 0, 0), Panel::Bevel::Lowered);
    laPrEmail = win::CreateLabel(panel, about_ids::laPrEmail, Scale(6), Scale(60), "email:", font);
    laEmail = win::CreateLabel(panel, about_ids::laEmail, Scale(43), Scale(60), "", linkFont_.Get());
    laThanks = win::CreateLabel(panel, about_ids::laThanks, Scale(6), Scale(77), "отдельное спасибо:", font);
    lath = win::CreateLabel(panel, about_ids::lath, Scale(15), Scale(94), "", font, Scale(kThanksWidth));
}

void TfAbout::FormCreate() {
    GetInfo();
    win::SetLabelText(laPrName, VersionValue(kCompanyName));
    win::SetLabelText(laFileVersion, VersionValue(kFileVersion));
    win::SetLabelText(laLegalCopyright, VersionValue(kLegalCopyright));
    win::SetLabelText(laProductName, VersionValue(kProductName));
    win::SetLabelText(laEmail, VersionValue(kComments));
    win::SetLabelText(lath, VersionValue(kLegalTradeMarks), app::Scale(kThanksWidth));
}

void TfAbout::GetInfo() {
    for (int key = 0; key < kVersionKeyCount; ++key)
        VersionInfo[key] = kVersionKeyNames[key];
    const VersionStrings values = ReadVersionStrings(ExeName());
    for (int key = 0; key < kVersionKeyCount; ++key)
        VersionInfo[kVersionKeyCount + key] = values[key];
}

void TfAbout::ShowModal() {
    if (!shownBefore_) {
        CentreOnDesktop();
        shownBefore_ = true;
    }
    app::ShowModal(Handle());
}

void TfAbout::CentreOnDesktop() {
    RECT frame;
    ::GetWindowRect(Handle(), &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int desktopLeft = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int desktopTop = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int x = desktopLeft + (::GetSystemMetrics(SM_CXVIRTUALSCREEN) - width) / 2;
    const int y = desktopTop + (::GetSystemMetrics(SM_CYVIRTUALSCREEN) - height) / 2;
    ::SetWindowPos(Handle(), nullptr, x < desktopLeft ? desktopLeft : x, y < desktopTop ? desktopTop : y, 0,
                   0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TfAbout::btOKClick() {
    Close();
}

void TfAbout::Close() {
    app::EndModal(Handle());
}

void TfAbout::laEmailClick() {
    const std::string address = win::WindowText(laEmail);
    const std::string link = "mailto:" + address + "?subject=" + VersionValue(kProductName) + ". версия " +
                             VersionValue(kFileVersion);
    const auto result =
        reinterpret_cast<INT_PTR>(::ShellExecuteA(Handle(), "open", link.c_str(), nullptr, nullptr, SW_SHOW));
    if (result <= 32)
        throw std::runtime_error(
            "Ошибка отправки письма: Не могу запустить почтового клиента. E-mail client error #" +
            std::to_string(result) + ". \r\n" + address);
}

bool TfAbout::OverEmail(POINT pointInPanel) const {
    RECT link;
    ::GetWindowRect(laEmail, &link);
    ::MapWindowPoints(nullptr, paAbout->Handle(), reinterpret_cast<POINT*>(&link), 2);
    return ::PtInRect(&link, pointInPanel) != FALSE;
}

bool TfAbout::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        // Enter, through the dialog keys; Esc comes as IDCANCEL and is ignored.
        if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED) {
            btOKClick();
            result = 0;
            return true;
        }
        return false;
    case WM_ACTIVATE:
        // The button is the one control that takes the focus.
        if (LOWORD(wParam) != WA_INACTIVE)
            ::SetFocus(btOK);
        result = 0;
        return true;
    case WM_CLOSE: // the close button and Alt+F4 hide the box, not destroy it
        Close();
        result = 0;
        return true;
    default:
        return false;
    }
}

// Labels let the mouse through to the panel, which turns it into the link's cursor and click.
bool TfAbout::OnPanelMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == btOK && HIWORD(wParam) == BN_CLICKED) {
            btOKClick();
            result = 0;
            return true;
        }
        return false;
    case WM_SETCURSOR: {
        POINT cursor;
        if (LOWORD(lParam) != HTCLIENT || !::GetCursorPos(&cursor))
            return false;
        ::ScreenToClient(paAbout->Handle(), &cursor);
        if (!OverEmail(cursor))
            return false;
        ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
        result = TRUE;
        return true;
    }
    case WM_LBUTTONDOWN:
        if (OverEmail(point)) {
            emailPressed_ = true;
            ::SetCapture(paAbout->Handle());
        }
        result = 0;
        return true;
    case WM_LBUTTONUP:
        // A click is a press and a release both on the link.
        if (emailPressed_) {
            emailPressed_ = false;
            ::ReleaseCapture();
            if (OverEmail(point))
                laEmailClick();
        }
        result = 0;
        return true;
    case WM_CAPTURECHANGED:
        emailPressed_ = false;
        return false;
    default:
        return false;
    }
}
