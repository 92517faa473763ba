#pragma once
// What the benchmarks of a run share: a clock, the median, and the stand-in game showing
// one hero in front of everything.

#include "support/process.h"
#include "support/scratch_folder.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bench {

class Stopwatch {
public:
    Stopwatch() { ::QueryPerformanceCounter(&start_); }
    double Milliseconds() const {
        LARGE_INTEGER now, frequency;
        ::QueryPerformanceCounter(&now);
        ::QueryPerformanceFrequency(&frequency);
        return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) /
               static_cast<double>(frequency.QuadPart);
    }

private:
    LARGE_INTEGER start_;
};

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

// The hero the stand-in shows in every attempt: Сандро, by his two probe colours.
inline constexpr const char* kShownHero = "Сандро";

// The stand-in game, started with a scenario of one hero and ended by its id when the
// object goes. Its window lies at (100, 100) of the screen.
class StandInGame {
public:
    explicit StandInGame(const testing_support::ScratchFolder& folder) {
        const std::string scenario = folder / "scenario.txt";
        testing_support::WriteBytes(scenario, "$00101090 $00181818 $00FC7060 15 4\n");
        process_ = std::make_unique<testing_support::ChildProcess>(
            '"' + testing_support::ProgramFolder() + "heroes_standin.exe\" --scenario \"" + scenario + '"');
        window_ = testing_support::WaitForWindow(process_->Id(), "Герои", nullptr, 15000);
    }

    HWND Window() const { return window_; }

private:
    std::unique_ptr<testing_support::ChildProcess> process_;
    HWND window_ = nullptr;
};

} // namespace bench
