#pragma once
// One run of the dig command: the game window found and brought forward, the results
// subfolders and a work copy of the save prepared, the attempts made one after another
// while the running flag stays set, and the clean-up on every path. Also the progress
// dots of the status bar and the stop.

#include "core/attempt_script.h"
#include "core/desktop.h"
#include "win/run_host.h"
#include "win/run_state.h"

#include <cstdint>
#include <string>

namespace win {

inline constexpr const char* GameWindowClass = "Герои";

class DigRun : private ScriptSettings {
public:
    DigRun(Desktop& desktop, RunHost& host);

    // The dig command of the button whose tag is `mode` (0 or 1). Returns when the run has
    // ended; a failure of the preparation or of an attempt is raised after the clean-up.
    // A dig given while a run is in progress (at one of its pumps) is ignored, whichever
    // DigRun it comes to: the work copy, the running flag, the timer and the texts exist
    // once in the program.
    void Dig(int mode);
    static bool InProgress() { return inProgress_; }

    // One tick of the progress timer: while the run is on, a dot more, back to one dot
    // after 30 characters.
    static void AnimateProgress(RunHost& host);
    // The stop key: the attempt in progress ends, no further one starts.
    static void Stop(RunHost& host);

    // The state of the run in progress, or of the last one.
    const RunState& State() const { return state_; }

private:
    void PrepareDig();
    void MakeAttempts();
    void CleanUp();

    // What the attempt script reads, each value when its step is sent.
    std::uint8_t Speed() const override { return host_.Speed(); }
    std::uint8_t Hero() const override { return host_.Hero(); }
    std::uint8_t CastleNumber() const override { return host_.CastleNumber(); }
    WindowHandle GameWindow() const override { return host_.GameWindow(); }
    std::string SaveExt() const override { return state_.saveExt; }

    Desktop& desktop_;
    RunHost& host_;
    AttemptScript script_;
    RunState state_;
    static inline bool inProgress_ = false;
};

} // namespace win
