// Times the capture step in mode 0 against the stand-in game, filing into a scratch results
// folder, beside a bare grab of the whole screen: BitBlt into a ready 32-bit DIB section,
// nothing else. Prints both medians and their ratio.

#include "bench_support.h"
#include "core/attempt_script.h"
#include "support/scratch_folder.h"
#include "win/capture_step.h"
#include "win/fake_run_host.h"
#include "win/file_ops.h"
#include "win/handles.h"
#include "win/win32_desktop.h"

#include <windows.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 31;

// The screen's pixels copied into memory of our own and nothing done with them: the part
// of a capture no program can save.
class BareGrab {
public:
    BareGrab() : width_(::GetSystemMetrics(SM_CXSCREEN)), height_(::GetSystemMetrics(SM_CYSCREEN)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = win::GdiObject<HBITMAP>(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
        dc_ = win::MemoryDc(::CreateCompatibleDC(nullptr));
        if (bitmap_ && dc_)
            old_ = ::SelectObject(dc_.Get(), bitmap_.Get());
    }
    BareGrab(const BareGrab&) = delete;
    BareGrab& operator=(const BareGrab&) = delete;
    ~BareGrab() {
        if (old_)
            ::SelectObject(dc_.Get(), old_);
    }

    bool Ready() const { return old_ != nullptr && bits_ != nullptr; }
    bool Grab() {
        win::WindowDc screen(::GetDesktopWindow());
        const bool copied = ::BitBlt(dc_.Get(), 0, 0, width_, height_, screen.Get(), 0, 0, SRCCOPY);
        ::GdiFlush();
        return copied;
    }

private:
    int width_, height_;
    void* bits_ = nullptr;
    win::GdiObject<HBITMAP> bitmap_;
    win::MemoryDc dc_;
    HGDIOBJ old_ = nullptr;
};

} // namespace

int main() {
    testing_support::ScratchFolder folder;
    bench::StandInGame game(folder);
    if (!game.Window()) {
        std::fprintf(stderr, "the stand-in game did not start\n");
        return 1;
    }

    Win32Desktop desktop;
    const WindowHandle window = Win32Desktop::FromHwnd(game.Window());
    FakeRunHost host;
    host.saveDir = folder / "results";
    win::ForceDirectories(win::ResultsSubFolder(host.saveDir, win::kSubFolder5000));
    RunState state;
    state.saveExt = StandardSaveExt;
    state.workSave = folder / "SAVE1_.GM1";
    testing_support::WriteBytes(state.workSave, std::string(64 * 1024, 'g'));

    // The game shows its hero once an attempt has started with L.
    desktop.BringToFront(window);
    desktop.PressKey('L', 4);
    const WindowRectangle rect = desktop.WindowRect(window);
    state.gameRect = {rect.Left, rect.Top, rect.Right, rect.Bottom};

    BareGrab bare;
    if (!bare.Ready()) {
        std::fprintf(stderr, "no DIB section for the bare grab\n");
        return 1;
    }
    std::vector<double> captureTimes, grabTimes;
    try {
        // Once each to warm the caches, then in turns, so both meet the same conditions.
        win::CaptureResult(desktop, host, state, 0);
        bare.Grab();
        for (int round = 0; round < kRounds; ++round) {
            const bench::Stopwatch captureWatch;
            win::CaptureResult(desktop, host, state, 0);
            captureTimes.push_back(captureWatch.Milliseconds());
            const bench::Stopwatch grabWatch;
            if (!bare.Grab()) {
                std::fprintf(stderr, "the bare grab failed\n");
                return 1;
            }
            grabTimes.push_back(grabWatch.Milliseconds());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the capture step failed: %s\n", error.what());
        return 1;
    }
    const std::string picture =
        win::ResultsSubFolder(host.saveDir, win::kSubFolder5000) + bench::kShownHero + ".bmp";
    if (!win::FileExists(picture)) {
        std::fprintf(stderr, "the capture did not file the stand-in's hero\n");
        return 1;
    }

    const double capture = bench::Median(captureTimes), grab = bench::Median(grabTimes);
    std::printf("capture step, mode 0, screen %d x %d, %d rounds\n", ::GetSystemMetrics(SM_CXSCREEN),
                ::GetSystemMetrics(SM_CYSCREEN), kRounds);
    std::printf("  capture median %.2f ms  bare grab median %.2f ms  ratio %.2f (target: at most 1.5)\n", capture,
                grab, capture / grab);
    return 0;
}
