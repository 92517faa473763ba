#include "win/directory_edit.h"

#include "win/app.h"
#include "win/folder_glyph.h"

#include <objbase.h>
#include <shlobj.h>

#include <memory>

namespace {

constexpr int kButtonWidth = 21; // at 96 DPI

// COM is needed by the folder dialog for as long as it is open.
class ComScope {
public:
    ComScope() : initialized_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() {
        if (initialized_)
            ::CoUninitialize();
    }

private:
    bool initialized_;
};

struct ItemIdListDeleter {
    void operator()(ITEMIDLIST* list) const { ::CoTaskMemFree(list); }
};

int CALLBACK StartAtFolder(HWND dialog, UINT message, LPARAM, LPARAM folder) {
    if (message == BFFM_INITIALIZED)
        ::SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, folder);
    return 0;
}

} // namespace

void DirectoryEdit::Create(HWND parent, int id, win::Bounds bounds, HFONT font, const std::string& text) {
    HWND edit = win::CreateControl(parent, "EDIT", text, WS_TABSTOP | WS_CLIPCHILDREN | ES_AUTOHSCROLL,
                                   WS_EX_CLIENTEDGE, bounds, id, font);
    Attach(edit);

    RECT client{};
    ::GetClientRect(edit, &client);
    const int buttonWidth = app::Scale(kButtonWidth);
    button_ =
        ::CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, client.right - buttonWidth,
                          0, buttonWidth, client.bottom, edit, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ::SendMessageA(edit, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, buttonWidth + app::Scale(2)));
}

std::string DirectoryEdit::Text() const {
    return win::WindowText(Handle());
}

void DirectoryEdit::SetText(const std::string& text) {
    win::SetWindowTextIfChanged(Handle(), text);
}

void DirectoryEdit::Browse() {
    const ComScope com;
    const std::string start = Text();
    char chosen[MAX_PATH] = {};
    BROWSEINFOA browse{};
    browse.hwndOwner = ::GetAncestor(Handle(), GA_ROOT);
    browse.pszDisplayName = chosen;
    browse.ulFlags = BIF_RETURNONLYFSDIRS;
    browse.lpfn = &StartAtFolder;
    browse.lParam = reinterpret_cast<LPARAM>(start.c_str());
    const std::unique_ptr<ITEMIDLIST, ItemIdListDeleter> list(::SHBrowseForFolderA(&browse));
    if (list && ::SHGetPathFromIDListA(list.get(), chosen))
        SetText(chosen);
    ::SetFocus(Handle());
}

bool DirectoryEdit::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) != button_ || HIWORD(wParam) != BN_CLICKED)
            return false;
        Browse();
        result = 0;
        return true;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.hwndItem != button_)
            return false;
        DrawBrowseButton(item.hDC, item.rcItem, (item.itemState & ODS_SELECTED) != 0);
        result = TRUE;
        return true;
    }
    default:
        return false;
    }
}
