// Times whole attempts against the running stand-in game at speed 1: the real desktop, the
// real capture step filing into a scratch results folder, the work copy of a ".GM1" save in
// place, castle 1. Prints each mode's median wall time against the attempt's own waits.

#include "bench_support.h"
#include "core/attempt_script.h"
#include "support/scratch_folder.h"
#include "win/capture_step.h"
#include "win/fake_run_host.h"
#include "win/file_ops.h"
#include "win/win32_desktop.h"

#include <windows.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int kAttemptsPerMode = 5;
// Looks at the game window before every key, click and the capture of an attempt.
constexpr int kLooksPerAttempt = 28;
// Looks under the cursor before every button event of an attempt: 9 left clicks in mode 0.
constexpr int kCursorLooksPerAttempt = 18;
constexpr int kTimedLooks = 10000;
// The script's own waits at speed 1 with a ".GM1" save and castle 1.
constexpr double kWaitsMs[2] = {3400, 3300};

struct Settings final : ScriptSettings {
    WindowHandle game = 0;
    std::uint8_t Speed() const override { return 1; }
    std::uint8_t Hero() const override { return 0; }
    std::uint8_t CastleNumber() const override { return 1; }
    WindowHandle GameWindow() const override { return game; }
    std::string SaveExt() const override { return StandardSaveExt; }
};

struct Timing {
    std::vector<double> attempt; // wall time of the whole attempt
    std::vector<double> capture; // of its capture step alone
};

std::string SaveBytes() {
    std::string bytes(64 * 1024, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 + i / 251);
    return bytes;
}

void Report(const char* title, const Timing& timing, double waits) {
    std::vector<double> ratios, overheads;
    for (double wall : timing.attempt) {
        ratios.push_back(wall / waits);
        overheads.push_back(wall - waits);
    }
    const double overhead = bench::Median(overheads);
    std::printf("%s, %zu attempts, waits %.0f ms\n", title, timing.attempt.size(), waits);
    std::printf("  median wall %.1f ms  ratio %.4f  overhead %.1f ms = %.2f%% of the waits "
                "(target: at most 1%%, %.0f ms)\n",
                bench::Median(timing.attempt), bench::Median(ratios), overhead, 100.0 * overhead / waits,
                waits / 100);
    std::printf("  of which the capture step: median %.1f ms\n", bench::Median(timing.capture));
}

} // namespace

int main() {
    testing_support::ScratchFolder folder;
    bench::StandInGame game(folder);
    if (!game.Window()) {
        std::fprintf(stderr, "the stand-in game did not start\n");
        return 1;
    }

    Win32Desktop desktop;
    Settings settings;
    settings.game = Win32Desktop::FromHwnd(game.Window());
    FakeRunHost host;
    host.saveDir = folder / "results";
    host.gameWindow = settings.game;
    win::ForceDirectories(win::ResultsSubFolder(host.saveDir, win::kSubFolder5000));
    win::ForceDirectories(win::ResultsSubFolder(host.saveDir, win::kSubFolder2500));

    RunState state;
    state.saveExt = StandardSaveExt;
    state.workSave = folder / "SAVE1_.GM1";
    testing_support::WriteBytes(state.workSave, SaveBytes());

    desktop.BringToFront(settings.game);
    desktop.Wait(StepWait(1));
    const WindowRectangle rect = desktop.WindowRect(settings.game);
    state.gameRect = {rect.Left, rect.Top, rect.Right, rect.Bottom};

    Timing timings[2];
    Timing* current = nullptr;
    AttemptScript script(desktop, settings, [&](int mode) {
        const bench::Stopwatch watch;
        win::CaptureResult(desktop, host, state, mode);
        if (current)
            current->capture.push_back(watch.Milliseconds());
    });

    try {
        // The first attempt warms the caches and files the hero in "5000", so that mode 1
        // keeps its attempts as the byte copy, the path a kept attempt takes.
        script.DigOnce(0);
        for (int mode = 0; mode < 2; ++mode) {
            state.mode = mode;
            current = &timings[mode];
            for (int attempt = 0; attempt < kAttemptsPerMode; ++attempt) {
                const bench::Stopwatch watch;
                script.DigOnce(mode);
                current->attempt.push_back(watch.Milliseconds());
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "an attempt failed: %s\n", error.what());
        return 1;
    }

    // The game must have shown its hero to the capture, and mode 1 kept the copy.
    const std::string picture = std::string(bench::kShownHero) + ".bmp";
    const auto picture5000 =
        testing_support::ReadBytes(win::ResultsSubFolder(host.saveDir, win::kSubFolder5000) + picture);
    const auto picture2500 =
        testing_support::ReadBytes(win::ResultsSubFolder(host.saveDir, win::kSubFolder2500) + picture);
    if (!picture5000 || picture5000 != picture2500) {
        std::fprintf(stderr, "the attempts did not file the stand-in's hero in both subfolders\n");
        return 1;
    }

    // The look at the game window before each step, with the game in front.
    const bench::Stopwatch lookWatch;
    int inFront = 0;
    for (int look = 0; look < kTimedLooks; ++look)
        inFront += desktop.Standing(settings.game) == WindowStanding::InFront;
    const double lookMs = lookWatch.Milliseconds() / kTimedLooks;
    if (inFront != kTimedLooks) {
        std::fprintf(stderr, "the game was not in front for every look\n");
        return 1;
    }

    // The look under the cursor before each button event, with the cursor on the game.
    POINT town{565, 190};
    ::ClientToScreen(game.Window(), &town);
    ::SetCursorPos(town.x, town.y);
    const bench::Stopwatch cursorWatch;
    int onGame = 0;
    for (int look = 0; look < kTimedLooks; ++look)
        onGame += desktop.CursorOnWindow(settings.game);
    const double cursorLookMs = cursorWatch.Milliseconds() / kTimedLooks;
    if (onGame != kTimedLooks) {
        std::fprintf(stderr, "the cursor was not on the game for every look\n");
        return 1;
    }

    std::printf("attempt overhead at speed 1, screen %d x %d, game window %d x %d\n",
                ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), rect.Right - rect.Left,
                rect.Bottom - rect.Top);
    Report("  mode 0", timings[0], kWaitsMs[0]);
    Report("  mode 1", timings[1], kWaitsMs[1]);
    std::printf("  of which the looks at the game window: %.1f us each, %d an attempt = %.3f ms = %.4f%% of "
                "the waits\n",
                1000 * lookMs, kLooksPerAttempt, kLooksPerAttempt * lookMs,
                100 * kLooksPerAttempt * lookMs / kWaitsMs[1]);
    std::printf(
        "  and the looks under the cursor: %.1f us each, %d an attempt = %.3f ms = %.4f%% of the waits\n",
        1000 * cursorLookMs, kCursorLooksPerAttempt, kCursorLooksPerAttempt * cursorLookMs,
        100 * kCursorLooksPerAttempt * cursorLookMs / kWaitsMs[1]);
    return 0;
}
