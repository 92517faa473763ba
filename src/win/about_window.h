#pragma once
// The about box: the program's name, version and credits read from its own version
// resource, a picture, and a mail link to the author. Created hidden once at start-up and
// shown modally on demand.

#include "win/about_ids.h"
#include "win/handles.h"
#include "win/panel.h"
#include "win/version_info.h"
#include "win/window.h"

#include <array>
#include <memory>
#include <string>

class TfAbout : public win::Window {
public:
    TfAbout();
    ~TfAbout() override;

    void ShowModal();
    // The mail link's click: opens a new message to the address shown; throws when the shell
    // cannot.
    void laEmailClick();

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnPanelMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void CreateControls();
    void FormCreate();
    void GetInfo();
    void btOKClick();
    void Close();
    bool OverEmail(POINT pointInPanel) const;
    void CentreOnDesktop();

    std::unique_ptr<win::Panel> paAbout;
    HWND laProductName = nullptr;
    HWND laVersion = nullptr;
    HWND laLegalCopyright = nullptr;
    HWND btOK = nullptr;
    HWND laFileVersion = nullptr;
    std::unique_ptr<win::Panel> paImage;
    HWND laPr = nullptr;
    HWND laPrName = nullptr;
    std::unique_ptr<win::Panel> paLine;
    HWND laPrEmail = nullptr;
    HWND laEmail = nullptr;
    HWND im = nullptr;
    HWND laThanks = nullptr;
    HWND lath = nullptr;

    win::GdiObject<HFONT> font_;
    win::GdiObject<HFONT> linkFont_;
    win::GdiObject<HBITMAP> picture_;
    bool emailPressed_ = false;
    bool shownBefore_ = false;
};

extern TfAbout* fAbout;

// The ten key names (positions 0 to 9), then the value read for each (10 to 19), read once
// when the about box is created.
extern std::array<std::string, 2 * kVersionKeyCount> VersionInfo;
