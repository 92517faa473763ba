#include "win/capture_step.h"

#include "core/bmp_writer.h"
#include "core/capture_layout.h"
#include "core/hero_table.h"
#include "core/text_utils.h"
#include "win/file_copy.h"
#include "win/file_ops.h"
#include "win/file_search.h"

#include <cassert>

namespace win {
namespace {

constexpr const char* kPictureExt = ".bmp";

// A mode-1 attempt stays only for a hero that mode 0 has already filed: its picture
// becomes a byte copy of that one, so every picture kept has the mode-0 layout.
// Otherwise nothing of the attempt remains.
void HoldAgainst5000(const std::string& saveDir, const std::string& heroName, const std::string& saveCopy) {
    const std::string picture5000 = ResultsSubFolder(saveDir, kSubFolder5000) + heroName + kPictureExt;
    const std::string picture2500 = ResultsSubFolder(saveDir, kSubFolder2500) + heroName + kPictureExt;
    if (FindFirstMatch(picture5000)) {
        CopyFileBytes(picture5000, picture2500);
    } else {
        DeleteFileQuietly(picture2500);
        DeleteFileQuietly(saveCopy);
    }
}

} // namespace

const char* SubFolderOf(int mode) {
    return mode == 0 ? kSubFolder5000 : kSubFolder2500;
}

std::string ResultsSubFolder(const std::string& saveDir, const std::string& subFolder) {
    return AddBackslash(AddBackslash(saveDir) + subFolder);
}

void CaptureResult(Desktop& desktop, const RunHost& host, const RunState& run, int mode) {
    assert(mode == 0 || mode == 1);
    const Image& grab = desktop.GrabScreen();
    desktop.Pump();

    const std::string saveDir = host.SaveDir();
    const Image picture = ComposeCapture(grab, run.gameRect, mode, host.Hero());
    const std::string heroName = RecognizeHero(picture);
    const std::string subFolder = SubFolderOf(mode);
    const std::string folder = ResultsSubFolder(saveDir, subFolder);

    WriteFileAtomically(folder + heroName + kPictureExt, EncodeBmp(picture));
    const std::string saveCopy = folder + heroName + subFolder + run.saveExt;
    CopyFileWithTime(run.workSave, saveCopy);

    if (mode == 1)
        HoldAgainst5000(saveDir, heroName, saveCopy);
}

} // namespace win
