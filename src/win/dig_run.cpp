#include "win/dig_run.h"

#include "core/text_utils.h"
#include "win/capture_step.h"
#include "win/file_copy.h"
#include "win/file_ops.h"
#include "win/save_search.h"

#include <cassert>
#include <stdexcept>

namespace win {
namespace {

constexpr const char* kNoSave = "Не найден сейв.";
constexpr const char* kProgressStart = "Раскопки ...";
constexpr const char* kProgressRestart = "Раскопки .";
constexpr const char* kProgressDone = "Раскопки закончены.";
constexpr std::size_t kProgressLongest = 30;
constexpr int kCounterPanel = 0;
constexpr int kProgressPanel = 1;

std::string CounterText(unsigned attempt, unsigned total) {
    return std::to_string(attempt) + " из " + std::to_string(total);
}

// Clears a flag when the scope ends, however it ends.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace

DigRun::DigRun(Desktop& desktop, RunHost& host)
    : desktop_(desktop), host_(host),
      script_(desktop, *this, [this](int mode) { CaptureResult(desktop_, host_, state_, mode); }) {}

void DigRun::Dig(int mode) {
    assert(mode == 0 || mode == 1);
    // The script's own Enter key strokes can reach a focused dig button at a pump: such a
    // press must not start a run over this one.
    if (inProgress_)
        return;
    const ScopedFlag inProgress(inProgress_);

    state_ = RunState{};
    state_.mode = mode;
    const WindowHandle game = desktop_.FindGameWindow(GameWindowClass);
    host_.SetGameWindow(game);
    if (!game) {
        host_.ShowMessage(kGameWindowNotFound);
        return;
    }

    PrepareDig();
    host_.SetStatusText(kCounterPanel, CounterText(0, host_.DigTry()));
    host_.SetStatusText(kProgressPanel, kProgressStart);
    host_.EnableTimer(true);
    try {
        MakeAttempts();
    } catch (...) {
        CleanUp();
        throw;
    }
    CleanUp();
}

void DigRun::PrepareDig() {
    const WindowHandle game = host_.GameWindow();
    desktop_.BringToFront(game);
    desktop_.Pump();
    const WindowRectangle rect = desktop_.WindowRect(game);
    state_.gameRect = {rect.Left, rect.Top, rect.Right, rect.Bottom};
    desktop_.Pump();
    desktop_.Wait(StepWait(host_.Speed()));

    // A folder that cannot be made is not reported here: the filing into it fails later.
    for (const char* subFolder : {kSubFolder5000, kSubFolder2500}) {
        const std::string folder = ResultsSubFolder(host_.SaveDir(), subFolder);
        if (!DirectoryExists(folder))
            ForceDirectories(folder);
    }

    host_.SetRunning(true);

    // Only the first entry of each search counts, and only when it is a file.
    std::string saveName = FindSave(host_.GamesDir(), StandardSaveExt);
    if (FileExists(saveName)) {
        state_.saveExt = StandardSaveExt;
    } else {
        saveName = FindSave(host_.GamesDir(), CampaignSaveExt);
        if (FileExists(saveName))
            state_.saveExt = CampaignSaveExt;
    }
    if (saveName.empty())
        throw std::runtime_error(kNoSave);

    state_.workSave = WorkSaveName(saveName, state_.saveExt);
    CopyFileWithTime(saveName, state_.workSave);
}

void DigRun::MakeAttempts() {
    // The number of passes is taken once; a change during the run only changes the total
    // shown.
    const unsigned passes = host_.DigTry();
    for (unsigned attempt = 1; attempt <= passes; ++attempt) {
        state_.attempt = static_cast<std::uint8_t>(attempt);
        if (!host_.Running())
            continue;
        script_.DigOnce(state_.mode);
        host_.SetStatusText(kCounterPanel, CounterText(attempt, host_.DigTry()));
    }
}

void DigRun::CleanUp() {
    host_.EnableTimer(false);
    host_.SetStatusText(kProgressPanel, kProgressDone);
    host_.SetRunning(false);
    DeleteFileQuietly(state_.workSave);
}

void DigRun::AnimateProgress(RunHost& host) {
    if (!host.Running())
        return;
    const std::string text = host.StatusText(kProgressPanel);
    host.SetStatusText(kProgressPanel, text.size() == kProgressLongest ? kProgressRestart : text + ".");
}

void DigRun::Stop(RunHost& host) {
    host.SetRunning(false);
}

} // namespace win
