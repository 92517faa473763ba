// The demo: lays out a game folder with a save, registers it as the game, starts the
// stand-in game and Zentrik, and digs as a user would: a few attempts in each mode, then
// both statistics reports and a screenshot.
//
//   zentrik_demo.exe <work folder> [--keep-open]
//
// With --keep-open both programs stay up when the demo is done, until Zentrik is closed.

#include "support/desktop_capture.h"
#include "support/process.h"
#include "support/zentrik_session.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace testing_support;

// Four heroes, each with its two portrait colours, its class colour and two troop counts.
// The fourth matches no hero, and is filed as "ошибка".
constexpr const char* kScenario =
    "# color1   color2     class      count1 count2\n"
    "$00101090 $00181818 $00C4382C 15 4\n"  // Сандро, warlock
    "$00FC7060 $000C243C $00FC7060 21 7\n"  // Сундакс, barbarian
    "$00640000 $002C2CC0 $00F06054  8 3\n"  // Лорд Хаарт, knight
    "$00123456 $00654321 $002C9038 31 9\n"; // nobody known, sorceress

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool Dig(const ZentrikWindow& zentrik, int mode, int attempts) {
    zentrik.SetAttempts(attempts);
    std::printf("Digging in mode %d (subfolder %s), %d attempts...\n", mode, mode ? "2500" : "5000", attempts);
    std::string box;
    if (zentrik.Dig(mode, 300000, &box))
        return true;
    std::printf("The run did not end as expected%s\n", box.empty() ? "" : " (a message box is open)");
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: zentrik_demo <work folder> [--keep-open]\n");
        return 2;
    }
    const std::string work = std::string(argv[1]) + "\\";
    const bool keepOpen = argc > 2 && std::string(argv[2]) == "--keep-open";

    // The game's folder: AppPath + "Games" holds the save; results go to Games\tmp.
    const std::string appPath = work + "Heroes\\";
    ::CreateDirectoryA(work.c_str(), nullptr);
    ::CreateDirectoryA(appPath.c_str(), nullptr);
    ::CreateDirectoryA((appPath + "Games").c_str(), nullptr);
    WriteText(appPath + "Games\\DEMO.GM1", "A saved game of the stand-in.\n");
    WriteText(work + "scenario.txt", kScenario);
    GameRegistration registration(appPath);

    // The game stands right of Zentrik's window, so that no click of a run lands on it.
    ChildProcess game('"' + ProgramFolder() + "heroes_standin.exe\" --x 700 --y 100 --log \"" + work +
                      "standin.log\" --scenario \"" + work + "scenario.txt\"");
    if (!WaitForWindow(game.Id(), "Герои", nullptr, 15000)) {
        std::printf("The stand-in game did not start\n");
        return 1;
    }
    ChildProcess program('"' + ProgramFolder() + "Zentrik.exe\"");
    HWND main = WaitForWindow(program.Id(), "TfMain", "Zentrik", 15000);
    if (!main) {
        std::printf("Zentrik did not start\n");
        return 1;
    }
    const ZentrikWindow zentrik(main);
    ::Sleep(500);

    const bool dug = Dig(zentrik, 0, 4) && Dig(zentrik, 1, 4);
    const bool counted = dug && zentrik.Statistics(0) && zentrik.Statistics(1);
    ::SetForegroundWindow(main);
    ::Sleep(500);
    SaveScreenshot(work + "screenshot.bmp");
    std::printf(counted ? "Done.\n" : "The demo stopped early.\n");

    if (keepOpen && counted) {
        std::printf("Zentrik and the stand-in stay open; close Zentrik to end the demo.\n");
        program.WaitForExit(INFINITE);
    }
    return counted ? 0 : 1;
}
