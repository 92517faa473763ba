#include "win/main_window.h"

#include "core/text_utils.h"
#include "resource_ids.h"
#include "win/about_window.h"
#include "win/app.h"
#include "win/main_menu.h"
#include "win/registry.h"
#include "win/text_label.h"

#include <cassert>

TfMain* fMain = nullptr;

namespace {

// Ids of the controls that notify the window. A dig or statistics button's id is its base
// plus its tag.
enum ControlId : int {
    kDireSaveId = 200,
    kSeCastleNumberId,
    kCbHeroId,
    kSeDigTryId,
    kGoButtonBase = 210,
    kStatButtonBase = 220,
};

constexpr UINT_PTR kMainTimerId = 1;
constexpr UINT kMainTimerInterval = 100;

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr int kClientWidth = 255;
constexpr int kClientHeight = 248;

HFONT CreateTahoma() {
    return ::CreateFontA(-app::Scale(11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
}

HWND CreateButton(HWND parent, const char* caption, DWORD style, win::Bounds bounds, int id, HFONT font) {
    return win::CreateControl(parent, "BUTTON", caption, WS_TABSTOP | BS_PUSHBUTTON | style, 0, bounds, id,
                              font);
}

// A label sized to its text, its top left corner at the scaled 96-DPI place. It lies under the
// other controls, so that a box beside it hides what its text overruns.
HWND CreateLabel(HWND parent, const char* text, int left, int top, HFONT font) {
    HWND label = win::CreateLabel(parent, -1, app::Scale(left), app::Scale(top), text, font);
    ::SetWindowPos(label, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return label;
}

// Makes the client area exactly the wanted size, whatever the frame and menu bar take.
void SetClientSize(HWND window, int width, int height) {
    RECT client{};
    RECT frame{};
    ::GetClientRect(window, &client);
    ::GetWindowRect(window, &frame);
    ::SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + width - client.right,
                   frame.bottom - frame.top + height - client.bottom,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

TfMain::TfMain() : font_(CreateTahoma()), tiMain(kMainTimerId, kMainTimerInterval) {
    mmMain = CreateMainMenu();
    RECT frame{0, 0, app::Scale(kClientWidth), app::Scale(kClientHeight)};
    ::AdjustWindowRectEx(&frame, kWindowStyle, TRUE, 0);
    // The position is a place on the screen, in its pixels.
    Create("TfMain", 0, kWindowStyle, "Zentrik", 411, 250, frame.right - frame.left, frame.bottom - frame.top,
           nullptr, mmMain, IDI_ZENTRIK);
    SetClientSize(Handle(), app::Scale(kClientWidth), app::Scale(kClientHeight));
    app::SetMainWindow(Handle());

    CreateControls();
    tiMain.Attach(Handle());
    alMain = CreateMainShortcuts();
    if (app::MainWindow() == Handle())
        app::SetMainAccelerators(alMain.Get());

    loaded_ = true;
    app::Guarded([this] { FormCreate(); });
}

TfMain::~TfMain() {
    app::ForgetMainWindow(Handle());
    if (fMain == this)
        fMain = nullptr;
    // Destroy the window while the controls' objects still exist.
    ::DestroyWindow(Handle());
}

// The controls in their tab order: the folder box first, so it has the focus at the start.
void TfMain::CreateControls() {
    HWND self = Handle();
    HFONT font = font_.Get();
    direSave.Create(self, kDireSaveId, {8, 86, 239, 21}, font, "C:\\");
    buExit = CreateButton(self, "Выход", BS_MULTILINE, {195, 113, 53, 110}, kExitCommand, font);
    seCastleNumber.Create(self, kSeCastleNumberId, {77, 39, 39, 22}, font, 1);
    cbHero.Create(self, kCbHeroId, {164, 39, 83, 21}, font, {"Левый", "Правый"}, 2);
    seDigTry.Create(self, kSeDigTryId, {122, 11, 47, 22}, font, 1);

    gbDig500.Create(self, {8, 113, 180, 52}, "Копать за 5000", font);
    btGo5000 = CreateButton(gbDig500.Handle(), "Копать", 0, {10, 17, 75, 25}, kGoButtonBase + 0, font);
    btStat5000 =
        CreateButton(gbDig500.Handle(), "Статистика", 0, {95, 17, 75, 25}, kStatButtonBase + 0, font);
    gbDig2500.Create(self, {8, 171, 180, 52}, "Копать за 2500", font);
    btGo2500 = CreateButton(gbDig2500.Handle(), "Копать", 0, {10, 17, 75, 25}, kGoButtonBase + 1, font);
    btStat2500 =
        CreateButton(gbDig2500.Handle(), "Статистика", 0, {95, 17, 75, 25}, kStatButtonBase + 1, font);

    laDigTry = CreateLabel(self, "Количество попыток", 8, 14, font);
    CreateLabel(self, "Номер замка", 8, 42, font);
    laHero = CreateLabel(self, "Герой", 128, 42, font);
    laSaveDir = CreateLabel(self, "Папка для сохранений", 8, 67, font);

    sbMain.Create(self, {0, 229, 255, 19}, {70, 150, 50}, font);
}

bool TfMain::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return true;
    case WM_TIMER:
        if (wParam != tiMain.Id())
            return false;
        if (tiMain.Enabled())
            tiMainTimer();
        return true;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam) != WA_INACTIVE);
        return true;
    case WM_CLOSE:
        // Closing asks nothing; the program ends once the running handler has returned.
        app::Terminate();
        return true;
    default:
        return false;
    }
}

void TfMain::OnCommand(UINT id, UINT code) {
    if (!loaded_)
        return;
    // A menu item sends code 0, a shortcut 1, a button BN_CLICKED (0).
    const bool invoked = code == 0 || code == 1;
    switch (id) {
    case IDOK:
        // Enter: the dialog keys send IDOK when no button is the default one; the focused
        // button is pressed, as in a dialog.
        PressFocusedButton();
        return;
    case kExitCommand:
        if (invoked)
            aExitExecute();
        return;
    case kAboutCommand:
        if (invoked)
            aAboutExecute();
        return;
    case kStopCommand:
        if (invoked)
            aStopExecute();
        return;
    case kSeDigTryId:
        if (code == EN_CHANGE)
            seDigTryChange();
        return;
    case kSeCastleNumberId:
        if (code == EN_CHANGE)
            seCastleNumberChange();
        return;
    case kCbHeroId:
        if (code == CBN_SELCHANGE)
            cbHeroChange();
        return;
    case kDireSaveId:
        if (code == EN_CHANGE)
            direSaveChange();
        return;
    case kGoButtonBase + 0:
    case kGoButtonBase + 1:
        if (code == BN_CLICKED)
            aGoExecute(static_cast<int>(id) - kGoButtonBase);
        return;
    case kStatButtonBase + 0:
    case kStatButtonBase + 1:
        if (code == BN_CLICKED)
            aStatExecute(static_cast<int>(id) - kStatButtonBase);
        return;
    default:
        if (IsSpeedItem(id) && invoked) {
            ToggleSpeedItem(mmMain, id);
            miUltraFastClick(id);
        }
        return;
    }
}

void TfMain::PressFocusedButton() {
    HWND focus = ::GetFocus();
    for (HWND button : {buExit, btGo5000, btStat5000, btGo2500, btStat2500})
        if (focus == button)
            ::SendMessageA(button, BM_CLICK, 0, 0);
}

// The focused control is kept while the window is inactive and given back when it is
// active again. The activation event runs only the first time, at start-up.
void TfMain::OnActivate(bool active) {
    if (!active) {
        HWND focus = ::GetFocus();
        if (focus && ::IsChild(Handle(), focus))
            lastFocus_ = focus;
        return;
    }
    const bool restore = lastFocus_ && ::IsWindow(lastFocus_) && ::IsChild(Handle(), lastFocus_);
    ::SetFocus(restore ? lastFocus_ : direSave.Handle());
    if (!activatedOnce_) {
        activatedOnce_ = true;
        aStopExecute();
    }
}

void TfMain::FormCreate() {
    FGamesDir = ReadGameAppPath() + "Games";
    FSpeed = SpeedItemTag(kFastItem);
    FCastleNumber = static_cast<std::uint8_t>(seCastleNumber.Value());
    FHero = static_cast<std::uint8_t>(cbHero.SelectedIndex());
    FDigTry = static_cast<std::uint8_t>(seDigTry.Value());
    FSaveDir = AddBackslash(FGamesDir) + "tmp";
    direSave.SetText(FSaveDir);
    FBarbarianCount = 0;
    FKnightCount = 0;
    FWarlockCount = 0;
    FSorceressCount = 0;
}

// The number boxes' fields keep the low eight bits of the value.
void TfMain::seDigTryChange() {
    FDigTry = static_cast<std::uint8_t>(seDigTry.Value());
}

void TfMain::seCastleNumberChange() {
    FCastleNumber = static_cast<std::uint8_t>(seCastleNumber.Value());
}

void TfMain::cbHeroChange() {
    FHero = static_cast<std::uint8_t>(cbHero.SelectedIndex());
}

void TfMain::direSaveChange() {
    FSaveDir = direSave.Text();
}

// Runs after the item has toggled its check mark: a speed is taken only from a checked item.
void TfMain::miUltraFastClick(UINT sender) {
    if (IsSpeedItemChecked(mmMain, sender))
        FSpeed = SpeedItemTag(sender);
}

void TfMain::aExitExecute() {
    ::SendMessageA(Handle(), WM_CLOSE, 0, 0);
}

void TfMain::aAboutExecute() {
    assert(fAbout);
    fAbout->ShowModal();
}
