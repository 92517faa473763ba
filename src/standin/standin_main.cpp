// The stand-in game: a window of the game's class for the end-to-end tests and the demo.
//     heroes_standin.exe [--log FILE] [--scenario FILE] [--x N] [--y N] [--click-activates 0|1]
//                        [--class NAME] [--on-top 0|1]
// --log names the event log (event_log.h), --scenario the hero screens (scenario.h);
// --x and --y place the window's outer top left corner on the screen (100, 100 unless given);
// --click-activates 0 lets a click in the picture leave another window in front (1 unless
// given: a click brings the game to the front); --class registers another window class than
// the game's "Герои", for a window that only logs what reaches it; --on-top 1 makes the window
// frameless, always on top and never in front, to lie over the game and log what strays to it.

#include "standin/event_log.h"
#include "standin/game_window.h"
#include "standin/scenario.h"

#include <windows.h>

#include <charconv>
#include <cstdlib>
#include <string>

namespace {

struct Options {
    std::string log;
    std::string scenario;
    int x = 100, y = 100;
    int clickActivates = 1;
    int onTop = 0;
    std::string className = standin::kGameClassName;
};

void ReadNumber(const char* text, int& value) {
    int parsed = 0;
    const char* end = text + std::char_traits<char>::length(text);
    const auto result = std::from_chars(text, end, parsed);
    if (result.ec == std::errc() && result.ptr == end)
        value = parsed;
}

Options ParseCommandLine(int count, char** arguments) {
    Options options;
    for (int i = 1; i + 1 < count; i += 2) {
        const std::string name = arguments[i];
        const char* value = arguments[i + 1];
        if (name == "--log")
            options.log = value;
        else if (name == "--scenario")
            options.scenario = value;
        else if (name == "--x")
            ReadNumber(value, options.x);
        else if (name == "--y")
            ReadNumber(value, options.y);
        else if (name == "--click-activates")
            ReadNumber(value, options.clickActivates);
        else if (name == "--class")
            options.className = value;
        else if (name == "--on-top")
            ReadNumber(value, options.onTop);
    }
    return options;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        ::SetProcessDPIAware();
        const Options options = ParseCommandLine(__argc, __argv);
        standin::EventLog log(options.log);
        standin::Scenario scenario;
        if (!options.scenario.empty())
            scenario = standin::ReadScenario(options.scenario);
        for (const std::string& note : scenario.notes)
            log.Note(note);

        standin::GameWindow window(std::move(scenario), log,
                                   {.clickActivates = options.clickActivates != 0,
                                    .className = options.className,
                                    .onTop = options.onTop != 0});
        if (!window.Create(options.x, options.y))
            return 1;
        MSG message;
        while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        return static_cast<int>(message.wParam);
    } catch (...) {
        return 1;
    }
}
