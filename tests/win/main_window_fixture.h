#pragma once
// A shown main window over a game key written by the test, with the access that the tests
// need to its fields and controls, and a watcher that answers the error boxes it shows.

#include "support/game_key.h"
#include "win/main_window.h"

#include "win/about_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TfMainTestAccess {
    TfMain& form;

    std::uint8_t& BarbarianCount() { return form.FBarbarianCount; }
    std::uint8_t& KnightCount() { return form.FKnightCount; }
    std::uint8_t& WarlockCount() { return form.FWarlockCount; }
    std::uint8_t& SorceressCount() { return form.FSorceressCount; }
    bool& Running() { return form.FRunning; }
    std::uint8_t& CastleNumber() { return form.FCastleNumber; }
    std::uint8_t& Hero() { return form.FHero; }
    std::uint8_t& DigTry() { return form.FDigTry; }
    HWND& GameWindow() { return form.FGameWindow; }
    std::string& GamesDir() { return form.FGamesDir; }
    std::string& SaveDir() { return form.FSaveDir; }
    std::uint8_t& Speed() { return form.FSpeed; }

    HWND DigTryBox() { return form.seDigTry.Handle(); }
    HWND CastleNumberBox() { return form.seCastleNumber.Handle(); }
    HWND HeroList() { return form.cbHero.Handle(); }
    HWND SaveDirBox() { return form.direSave.Handle(); }
    HWND BrowseButton() { return form.direSave.BrowseButton(); }
    HWND ExitButton() { return form.buExit; }
    HWND Go5000() { return form.btGo5000; }
    HWND Stat5000() { return form.btStat5000; }
    HWND Go2500() { return form.btGo2500; }
    HWND Stat2500() { return form.btStat2500; }
    HWND Group5000() { return form.gbDig500.Handle(); }
    HWND Group2500() { return form.gbDig2500.Handle(); }
    StatusBar& Status() { return form.sbMain; }
    WindowTimer& Timer() { return form.tiMain; }
};

// Answers (OK) every message box shown on this thread while it exists, keeping its text.
class MessageBoxWatcher {
public:
    MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;
    ~MessageBoxWatcher();

    struct Box {
        std::string caption;
        std::string text;
    };
    const std::vector<Box>& Boxes() const { return boxes_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    static BOOL CALLBACK Answer(HWND window, LPARAM);

    UINT_PTR timer_;
    std::vector<Box> boxes_;
};

// Runs the program's start-up steps for the main window (title, main window, about box)
// over the game key that the test has written.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window (FormCreate runs) and shows it in front.
    void Open();
    TfMainTestAccess Access() { return TfMainTestAccess{*form}; }
    HWND Window() { return form->Handle(); }
    // Pumps the program's messages until the condition holds or the time has passed.
    bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds = 2000);

    testing_support::GameKey gameKey;
    std::unique_ptr<TfMain> form;
    std::unique_ptr<TfAbout> about;
};
