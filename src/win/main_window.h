#pragma once
// The main window: the settings of a run in its fields, the controls that set them, the
// commands, the status bar and the timer of the run.

#include "win/directory_edit.h"
#include "win/drop_down_list.h"
#include "win/group_box.h"
#include "win/handles.h"
#include "win/spin_edit.h"
#include "win/status_bar.h"
#include "win/window.h"
#include "win/window_timer.h"

#include "core/statistics_record.h"

#include <cstdint>
#include <string>

class TfMain : public win::Window {
public:
    // Lays the window out and runs FormCreate; an error there is shown and the window stays.
    TfMain();
    ~TfMain() override;

    // The run's settings and state, for code outside the class.
    bool Running() const { return FRunning; }
    std::uint8_t CastleNumber() const { return FCastleNumber; }
    std::uint8_t Hero() const { return FHero; }
    std::uint8_t DigTry() const { return FDigTry; }
    HWND GameWindow() const { return FGameWindow; }
    const std::string& GamesDir() const { return FGamesDir; }
    const std::string& SaveDir() const { return FSaveDir; }
    std::uint8_t Speed() const { return FSpeed; }

private:
    friend struct TfMainTestAccess;

    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void CreateControls();
    void OnCommand(UINT id, UINT code);
    void OnActivate(bool active);
    void PressFocusedButton();

    // Handlers of this window (main_window.cpp).
    void FormCreate();
    void seDigTryChange();
    void seCastleNumberChange();
    void cbHeroChange();
    void direSaveChange();
    void miUltraFastClick(UINT sender);
    void aExitExecute();
    void aAboutExecute();

    // Handlers of the run (run_control.cpp) and of the statistics (statistics_command.cpp).
    // The tag is the mode: 0 for the group "Копать за 5000", 1 for "Копать за 2500".
    void aGoExecute(int tag);
    void aStatExecute(int tag);
    void StoreClassCounters(const ClassCounters& counters);
    void aStopExecute();
    void tiMainTimer();
    // What a run reads and changes in this window (run_control.cpp).
    class RunWindow;

    // Fields, in their declared order.
    std::uint8_t FBarbarianCount = 0;
    std::uint8_t FKnightCount = 0;
    std::uint8_t FWarlockCount = 0;
    std::uint8_t FSorceressCount = 0;
    bool FRunning = false;
    std::uint8_t FCastleNumber = 0;
    std::uint8_t FHero = 0;
    std::uint8_t FDigTry = 0;
    HWND FGameWindow = nullptr;
    std::string FGamesDir;
    std::string FSaveDir;
    std::uint8_t FSpeed = 0;

    // Components. Created with the window and destroyed with it; laCastleNumber has no member.
    win::GdiObject<HFONT> font_;
    HWND laDigTry = nullptr;
    SpinEdit seDigTry{1, 128};
    SpinEdit seCastleNumber{1, 20};
    HWND laHero = nullptr;
    DropDownList cbHero;
    HWND laSaveDir = nullptr;
    DirectoryEdit direSave;
    GroupBox gbDig500;
    HWND btGo5000 = nullptr;
    HWND btStat5000 = nullptr;
    GroupBox gbDig2500;
    HWND btGo2500 = nullptr;
    HWND btStat2500 = nullptr;
    HWND buExit = nullptr;
    StatusBar sbMain;
    WindowTimer tiMain;
    HMENU mmMain = nullptr;
    win::AcceleratorTable alMain;

    // Change events come from the user and from the window's own writes, not from laying
    // the controls out.
    bool loaded_ = false;
    bool activatedOnce_ = false;
    HWND lastFocus_ = nullptr;
};

extern TfMain* fMain;
