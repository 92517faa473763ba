// The run: the dig command, the progress animation and the stop key.

#include "win/app.h"
#include "win/dig_run.h"
#include "win/main_window.h"
#include "win/win32_desktop.h"

// The run's view of the window: its fields, the status bar's panels, the timer.
class TfMain::RunWindow final : public RunHost {
public:
    explicit RunWindow(TfMain& form) : form_(form) {}

    bool Running() const override { return form_.FRunning; }
    void SetRunning(bool running) override { form_.FRunning = running; }
    std::uint8_t DigTry() const override { return form_.FDigTry; }
    std::uint8_t Speed() const override { return form_.FSpeed; }
    std::uint8_t Hero() const override { return form_.FHero; }
    std::uint8_t CastleNumber() const override { return form_.FCastleNumber; }
    std::string GamesDir() const override { return form_.FGamesDir; }
    std::string SaveDir() const override { return form_.FSaveDir; }
    WindowHandle GameWindow() const override { return Win32Desktop::FromHwnd(form_.FGameWindow); }
    void SetGameWindow(WindowHandle window) override { form_.FGameWindow = Win32Desktop::ToHwnd(window); }
    std::string StatusText(int panel) const override { return form_.sbMain.PanelText(panel); }
    void SetStatusText(int panel, const std::string& text) override {
        form_.sbMain.SetPanelText(panel, text);
    }
    void EnableTimer(bool enabled) override { form_.tiMain.SetEnabled(enabled); }
    void ShowMessage(const std::string& text) override {
        ::MessageBoxA(form_.Handle(), text.c_str(), app::Title().c_str(), MB_OK);
    }

private:
    TfMain& form_;
};

void TfMain::aGoExecute(int tag) {
    Win32Desktop desktop;
    RunWindow window(*this);
    win::DigRun(desktop, window).Dig(tag);
}

void TfMain::tiMainTimer() {
    RunWindow window(*this);
    win::DigRun::AnimateProgress(window);
}

void TfMain::aStopExecute() {
    RunWindow window(*this);
    win::DigRun::Stop(window);
}
