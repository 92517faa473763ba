#include "win/app.h"

#include "core/text_utils.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace app {
namespace {

std::string gTitle;
HWND gMainWindow = nullptr;
HACCEL gMainAccelerators = nullptr;
bool gTerminated = false;
// Boxes whose ShowModal is running, innermost last, and whether each was asked to end.
std::vector<std::pair<HWND, bool>> gModalBoxes;

bool BelongsToMainWindow(HWND window) {
    return gMainWindow && window && (window == gMainWindow || ::IsChild(gMainWindow, window));
}

// Returns false when the message was WM_QUIT.
bool TakeMessage(MSG& message) {
    if (message.message == WM_QUIT) {
        gTerminated = true;
        return false;
    }
    HandleMessage(message);
    return true;
}

bool ModalEndRequested(HWND box) {
    const auto entry = std::find_if(gModalBoxes.begin(), gModalBoxes.end(),
                                    [box](const auto& modal) { return modal.first == box; });
    return entry != gModalBoxes.end() && entry->second;
}

} // namespace

void Initialize() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    ::InitCommonControlsEx(&controls);
}

void SetTitle(const std::string& title) { gTitle = title; }
const std::string& Title() { return gTitle; }

void SetMainWindow(HWND window) {
    if (!gMainWindow)
        gMainWindow = window;
}
HWND MainWindow() { return gMainWindow; }

void ForgetMainWindow(HWND window) {
    if (window && window == gMainWindow) {
        gMainWindow = nullptr;
        gMainAccelerators = nullptr;
    }
}

void SetMainAccelerators(HACCEL table) { gMainAccelerators = table; }

void Terminate() {
    gTerminated = true;
    ::PostQuitMessage(0);
}
bool Terminated() { return gTerminated; }

namespace {

// A disabled owner loses the keyboard focus; this gives it back to the control that had it.
class FocusKeeper {
public:
    FocusKeeper() : focus_(::GetFocus()) {}
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;
    ~FocusKeeper() {
        if (focus_ && ::IsWindow(focus_) && ::IsWindowEnabled(focus_))
            ::SetFocus(focus_);
    }

private:
    HWND focus_;
};

} // namespace

void ShowError(const std::string& message) {
    HWND owner = ::GetActiveWindow();
    // With the program in the background the box still belongs over the modal box, if any.
    if (!owner && !gModalBoxes.empty())
        owner = gModalBoxes.back().first;
    if (!owner && gMainWindow && ::IsWindowVisible(gMainWindow))
        owner = gMainWindow;
    const FocusKeeper focus;
    ::MessageBoxA(owner, WithFinalStop(message).c_str(), gTitle.c_str(), MB_OK | MB_ICONERROR);
}

void ShowException(const std::exception& error) { ShowError(error.what()); }

void HandleMessage(MSG& message) {
    if (gMainAccelerators && BelongsToMainWindow(message.hwnd) && ::IsWindowEnabled(gMainWindow) &&
        ::TranslateAcceleratorA(gMainWindow, gMainAccelerators, &message))
        return;
    HWND root = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && ::IsDialogMessageA(root, &message))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
}

void ProcessMessages() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        TakeMessage(message);
}

int Run() {
    if (gMainWindow && !gTerminated) {
        ::ShowWindow(gMainWindow, SW_SHOW);
        ::UpdateWindow(gMainWindow);
    }
    MSG message;
    while (!gTerminated && ::GetMessageA(&message, nullptr, 0, 0) > 0)
        TakeMessage(message);
    return 0;
}

void ShowModal(HWND box) {
    const FocusKeeper focus;
    HWND owner = gMainWindow;
    const bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
    if (ownerWasEnabled)
        ::EnableWindow(owner, FALSE);
    gModalBoxes.emplace_back(box, false);
    ::ShowWindow(box, SW_SHOW);
    ::SetForegroundWindow(box);

    MSG message;
    while (!gTerminated && ::IsWindowVisible(box) && !ModalEndRequested(box)) {
        const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            gTerminated = true;
            break;
        }
        TakeMessage(message);
    }
    std::erase_if(gModalBoxes, [box](const auto& modal) { return modal.first == box; });

    // Enable the owner before hiding the box, so Windows gives it the activation back.
    if (ownerWasEnabled)
        ::EnableWindow(owner, TRUE);
    ::ShowWindow(box, SW_HIDE);
    if (owner)
        ::SetActiveWindow(owner);
}

void EndModal(HWND box) {
    for (auto& modal : gModalBoxes) {
        if (modal.first == box) {
            modal.second = true;
            return;
        }
    }
    ::ShowWindow(box, SW_HIDE);
}

int Scale(int length96) {
    static const int dpi = [] {
        HDC screen = ::GetDC(nullptr);
        const int value = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen)
            ::ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return ::MulDiv(length96, dpi, 96);
}

} // namespace app
