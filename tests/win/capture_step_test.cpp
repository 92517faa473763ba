// The capture step against a recording desktop that shows a synthetic screen with a hero's
// probe colours, filing into real folders.

#include "core/bmp_reader.h"
#include "core/bmp_writer.h"
#include "core/capture_layout.h"
#include "core/hero_table.h"
#include "core/recording_desktop.h"
#include "fake_run_host.h"
#include "run_test_helpers.h"
#include "support/scratch_folder.h"
#include "win/capture_step.h"
#include "win/file_ops.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using run_testing::CurrentFolder;
using run_testing::FailureOf;
using run_testing::HeldOpen;
using run_testing::LastWriteTicks;
using run_testing::PatternBytes;
using run_testing::StartsWith;
using testing_support::EntryNames;
using testing_support::ReadBytes;
using testing_support::ScratchFolder;
using testing_support::WriteBytes;
using Names = std::set<std::string>;

constexpr int kNoHero = -1;
const GameRect kRect{40, 30, 40 + 646, 30 + 505};

int RowOf(std::string_view name) {
    for (int row = 0; row < HeroCount; ++row)
        if (HeroTable[row].Name == name)
            return row;
    ADD_FAILURE() << "no hero " << name;
    return 0;
}

Color ColorOfText(std::string_view text) {
    return text == "clBlack" ? 0 : static_cast<Color>(std::stoul(std::string(text.substr(1)), nullptr, 16));
}

// A screen whose every pixel differs from its neighbours, so a part taken from the wrong
// place is seen.
Image PatternScreen() {
    Image screen(1024, 768);
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x)
            screen.SetPixel(
                x, y, static_cast<Color>(((x * 7 + y * 3) & 0xFF) | ((x & 0xFF) << 8) | ((y & 0x7F) << 16)));
    return screen;
}

// Puts a hero's two probe colours where the portrait of the layout has its corners:
// mode 0 reads the portrait at window (53, 151); mode 1 at (212 + 123 * hero, 146).
// No hero puts colours that no row has.
void ShowHero(Image& screen, int mode, int heroChoice, int row) {
    const int portraitX = mode == 0 ? 53 : 212 + 123 * heroChoice;
    const int portraitY = mode == 0 ? 151 : 146;
    const Color first = row == kNoHero ? 0x00123456 : ColorOfText(HeroTable[row].Color1);
    const Color second = row == kNoHero ? 0x00123456 : ColorOfText(HeroTable[row].Color2);
    screen.SetPixel(kRect.Left + portraitX + 100, kRect.Top + portraitY, first);
    screen.SetPixel(kRect.Left + portraitX, kRect.Top + portraitY + 92, second);
}

std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

Image DecodeFile(const std::string& path) {
    const std::string bytes = ReadBytes(path).value_or("");
    return DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

class CaptureStepTest : public testing::Test {
protected:
    CaptureStepTest() {
        desktop.screen = PatternScreen();
        host.saveDir = folder / "tmp";
        run.gameRect = kRect;
        run.saveExt = ".GM1";
        run.workSave = folder / "SAVE1_.GM1";
        WriteBytes(run.workSave, workSaveBytes);
        EXPECT_TRUE(run_testing::SetOldLastWriteTime(run.workSave));
        win::ForceDirectories(Results("5000"));
        win::ForceDirectories(Results("2500"));
    }

    std::string Results(const std::string& subFolder) const {
        return win::ResultsSubFolder(host.saveDir, subFolder);
    }
    void Capture(int mode) { win::CaptureResult(desktop, host, run, mode); }

    ScratchFolder folder;
    RecordingDesktop desktop;
    FakeRunHost host;
    RunState run;
    const std::string workSaveBytes = PatternBytes(150 * 1024);
};

TEST_F(CaptureStepTest, FilesThePictureAndTheSaveCopyUnderTheHerosName) {
    struct Case {
        int mode;
        const char* saveExt;
        int heroChoice;
        const char* hero;
        const char* picture;
        const char* saveCopy;
    };
    const Case cases[] = {
        {0, ".GM1", 0, "Сандро", "Сандро.bmp", "Сандро5000.GM1"},
        {0, ".CGM", 1, "Лорд Хаарт", "Лорд Хаарт.bmp", "Лорд Хаарт5000.CGM"},
        {0, ".GM1", 0, nullptr, "ошибка.bmp", "ошибка5000.GM1"},
        {1, ".GM1", 1, "Лорд Хаарт", "Лорд Хаарт.bmp", "Лорд Хаарт2500.GM1"},
        {1, ".CGM", 0, "Сандро", "Сандро.bmp", "Сандро2500.CGM"},
        {1, ".GM1", 0, nullptr, "ошибка.bmp", "ошибка2500.GM1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + c.saveExt + (c.hero ? c.hero : "none"));
        ScratchFolder own;
        host.saveDir = own / "tmp";
        win::ForceDirectories(Results("5000"));
        win::ForceDirectories(Results("2500"));
        desktop.screen = PatternScreen();
        ShowHero(desktop.screen, c.mode, c.heroChoice, c.hero ? RowOf(c.hero) : kNoHero);
        host.hero = static_cast<std::uint8_t>(c.heroChoice);
        run.saveExt = c.saveExt;
        const std::string subFolder = c.mode == 0 ? "5000" : "2500";
        const std::string folderOfMode = Results(subFolder);
        // Earlier files of the same names are replaced.
        WriteBytes(folderOfMode + c.picture, "earlier picture");
        WriteBytes(folderOfMode + c.saveCopy, "earlier save copy");
        // Mode 1 keeps an attempt only as a copy of the hero's mode-0 picture.
        const std::string picture5000 = AsString(EncodeBmp(Image(267, 93, 0x00ABCDEF)));
        if (c.mode == 1)
            WriteBytes(Results("5000") + c.picture, picture5000);
        const Names before5000 = EntryNames(Results("5000"));

        Capture(c.mode);

        EXPECT_EQ(EntryNames(folderOfMode), (Names{c.picture, c.saveCopy}));
        EXPECT_EQ(ReadBytes(folderOfMode + c.saveCopy), workSaveBytes);
        EXPECT_EQ(LastWriteTicks(folderOfMode + c.saveCopy), LastWriteTicks(run.workSave));
        if (c.mode == 0) {
            const Image expected = ComposeCapture(desktop.screen, kRect, 0, c.heroChoice);
            EXPECT_EQ(ReadBytes(folderOfMode + c.picture), AsString(EncodeBmp(expected)));
            const Image filed = DecodeFile(folderOfMode + c.picture);
            ASSERT_EQ(filed.Width(), 267);
            ASSERT_EQ(filed.Height(), 93);
            EXPECT_EQ(filed.Pixel(0, 0), desktop.screen.Pixel(kRect.Left + 53, kRect.Top + 151));
            EXPECT_EQ(filed.Pixel(102, 0), desktop.screen.Pixel(kRect.Left + 160, kRect.Top + 250));
            EXPECT_EQ(filed.Pixel(266, 92), desktop.screen.Pixel(kRect.Left + 329, kRect.Top + 342));
            EXPECT_EQ(filed.Pixel(101, 40), Image::kWhite);
            EXPECT_EQ(filed.Pixel(184, 40), Image::kWhite);
        } else {
            EXPECT_EQ(ReadBytes(folderOfMode + c.picture), picture5000);
            EXPECT_EQ(EntryNames(Results("5000")), before5000);
            EXPECT_EQ(ReadBytes(Results("5000") + c.picture), picture5000);
        }
    }
}

TEST_F(CaptureStepTest, GrabsThenPumpsOnceAndReadsTheSettingsAfterThePump) {
    ShowHero(desktop.screen, 1, 0, RowOf("Тиро"));
    ShowHero(desktop.screen, 1, 1, RowOf("Сандро"));
    host.hero = 0;
    const std::string before = host.saveDir;
    const std::string after = folder / "другая папка";
    win::ForceDirectories(after + "\\5000");
    win::ForceDirectories(after + "\\2500");
    WriteBytes(after + "\\5000\\Сандро.bmp", "mode-0 picture");
    desktop.onPump = [&] {
        host.hero = 1;
        host.saveDir = after;
    };

    Capture(1);

    EXPECT_EQ(desktop.events,
              (std::vector<DesktopEvent>{{.kind = DesktopEvent::Kind::Grab}, DesktopEvent::Pump()}));
    EXPECT_EQ(EntryNames(after + "\\2500"), (Names{"Сандро.bmp", "Сандро2500.GM1"}));
    EXPECT_EQ(ReadBytes(after + "\\2500\\Сандро.bmp"), "mode-0 picture");
    EXPECT_EQ(EntryNames(win::ResultsSubFolder(before, "2500")), Names{});
}

TEST_F(CaptureStepTest, Mode1KeepsAnAttemptOnlyForAHeroThatMode0HasFiled) {
    struct Case {
        const char* what;
        const char* hero; // null: none recognised
        bool in5000;
    };
    const Case cases[] = {
        {"hero not in 5000", "Тиро", false},
        {"unrecognised, no picture in 5000", nullptr, false},
        {"unrecognised, a picture in 5000", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder own;
        host.saveDir = own / "tmp";
        win::ForceDirectories(Results("5000"));
        win::ForceDirectories(Results("2500"));
        desktop.screen = PatternScreen();
        ShowHero(desktop.screen, 1, 0, c.hero ? RowOf(c.hero) : kNoHero);
        const std::string name = c.hero ? c.hero : "ошибка";
        // Earlier files of this hero and of another one.
        WriteBytes(Results("2500") + name + ".bmp", "earlier picture");
        WriteBytes(Results("2500") + name + "2500.GM1", "earlier save copy");
        WriteBytes(Results("2500") + "Агар.bmp", "other picture");
        WriteBytes(Results("2500") + "Агар2500.GM1", "other save copy");
        WriteBytes(Results("5000") + "Агар.bmp", "other mode-0 picture");
        if (c.in5000)
            WriteBytes(Results("5000") + name + ".bmp", "mode-0 picture");
        const Names before5000 = EntryNames(Results("5000"));

        Capture(1);

        if (c.in5000) {
            EXPECT_EQ(EntryNames(Results("2500")),
                      (Names{name + ".bmp", name + "2500.GM1", "Агар.bmp", "Агар2500.GM1"}));
            EXPECT_EQ(ReadBytes(Results("2500") + name + ".bmp"), "mode-0 picture");
            EXPECT_EQ(ReadBytes(Results("2500") + name + "2500.GM1"), workSaveBytes);
        } else {
            EXPECT_EQ(EntryNames(Results("2500")), (Names{"Агар.bmp", "Агар2500.GM1"}));
        }
        EXPECT_EQ(ReadBytes(Results("2500") + "Агар.bmp"), "other picture");
        EXPECT_EQ(ReadBytes(Results("2500") + "Агар2500.GM1"), "other save copy");
        EXPECT_EQ(EntryNames(Results("5000")), before5000);
        EXPECT_EQ(ReadBytes(Results("5000") + "Агар.bmp"), "other mode-0 picture");
    }
}

TEST_F(CaptureStepTest, AReadOnlyPictureIsNotReplacedAndNothingMoreIsFiled) {
    ShowHero(desktop.screen, 0, 0, RowOf("Сандро"));
    const std::string picture = Results("5000") + "Сандро.bmp";
    WriteBytes(picture, "earlier picture");
    ASSERT_TRUE(run_testing::MakeReadOnly(picture));

    const std::string failure = FailureOf([&] { Capture(0); });

    EXPECT_TRUE(StartsWith(failure, "Cannot create file \"" + picture + "\". ")) << failure;
    EXPECT_EQ(ReadBytes(picture), "earlier picture");
    EXPECT_EQ(EntryNames(Results("5000")), Names{"Сандро.bmp"});
}

// The work copy read through a pipe whose writer goes away after the first part: the copy
// breaks off part way.
std::string BrokenSource(std::thread& writer) {
    const std::string name =
        "\\\\.\\pipe\\zentrik-broken-work-save-" + std::to_string(::GetCurrentProcessId());
    HANDLE pipe = ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536,
                                     65536, 0, nullptr);
    EXPECT_NE(pipe, INVALID_HANDLE_VALUE);
    writer = std::thread([pipe] {
        ::ConnectNamedPipe(pipe, nullptr);
        const std::string part = PatternBytes(200 * 1024, 7);
        DWORD written = 0;
        ::WriteFile(pipe, part.data(), static_cast<DWORD>(part.size()), &written, nullptr);
        ::FlushFileBuffers(pipe);
        ::CloseHandle(pipe);
    });
    return name;
}

TEST_F(CaptureStepTest, AFailingSaveCopyLeavesTheEarlierSaveCopyWhole) {
    struct Case {
        const char* what;
        bool readOnly;
    };
    for (const Case c : {Case{"broken off part way", false}, Case{"read-only", true}}) {
        SCOPED_TRACE(c.what);
        ScratchFolder own;
        host.saveDir = own.Path();
        win::ForceDirectories(Results("5000"));
        desktop.screen = PatternScreen();
        ShowHero(desktop.screen, 0, 0, RowOf("Сандро"));
        const std::string saveCopy = Results("5000") + "Сандро5000.GM1";
        WriteBytes(saveCopy, "earlier good save copy");
        std::thread writer;
        if (c.readOnly)
            ASSERT_TRUE(run_testing::MakeReadOnly(saveCopy));
        else
            run.workSave = BrokenSource(writer);

        const std::string failure = FailureOf([&] { Capture(0); });
        if (writer.joinable())
            writer.join();

        EXPECT_EQ(failure, c.readOnly ? "Cannot create file " + saveCopy : "Stream read error");
        EXPECT_EQ(ReadBytes(saveCopy), "earlier good save copy");
        // The picture filed before the copy stays.
        EXPECT_EQ(EntryNames(Results("5000")), (Names{"Сандро.bmp", "Сандро5000.GM1"}));
        run.workSave = folder / "SAVE1_.GM1";
    }
}

TEST_F(CaptureStepTest, AMode0PictureThatCannotBeReadLeavesTheMode1Picture) {
    ShowHero(desktop.screen, 1, 0, RowOf("Сандро"));
    const std::string picture5000 = Results("5000") + "Сандро.bmp";
    WriteBytes(picture5000, "mode-0 picture");
    const HeldOpen locked(picture5000, GENERIC_READ | GENERIC_WRITE, 0);
    ASSERT_TRUE(locked.IsOpen());

    const std::string failure = FailureOf([&] { Capture(1); });

    EXPECT_TRUE(StartsWith(failure, "Cannot open file \"" + picture5000 + "\". ")) << failure;
    EXPECT_EQ(EntryNames(Results("2500")), (Names{"Сандро.bmp", "Сандро2500.GM1"}));
    const Image portrait = DecodeFile(Results("2500") + "Сандро.bmp");
    EXPECT_EQ(portrait.Width(), 101);
    EXPECT_EQ(portrait.Height(), 93);
}

TEST_F(CaptureStepTest, AnEmptyResultsFolderFilesIntoTheCurrentFolder) {
    ScratchFolder current;
    const CurrentFolder inside(current.Path());
    win::ForceDirectories("5000");
    win::ForceDirectories("2500");
    host.saveDir = "";
    ShowHero(desktop.screen, 0, 0, RowOf("Сандро"));
    Capture(0);
    desktop.screen = PatternScreen();
    ShowHero(desktop.screen, 1, 1, RowOf("Сандро"));
    host.hero = 1;
    Capture(1);

    EXPECT_EQ(EntryNames(current / "5000"), (Names{"Сандро.bmp", "Сандро5000.GM1"}));
    EXPECT_EQ(EntryNames(current / "2500"), (Names{"Сандро.bmp", "Сандро2500.GM1"}));
    EXPECT_EQ(ReadBytes(current / "2500\\Сандро.bmp"), ReadBytes(current / "5000\\Сандро.bmp"));
}

TEST_F(CaptureStepTest, AResultsFolderRemovedDuringTheRunFailsAtThePicture) {
    ShowHero(desktop.screen, 0, 0, RowOf("Сандро"));
    testing_support::RemoveTree(host.saveDir);

    const std::string failure = FailureOf([&] { Capture(0); });

    const std::string prefix = "Cannot create file \"" + host.saveDir + "\\5000\\Сандро.bmp\". ";
    EXPECT_TRUE(StartsWith(failure, prefix) && failure.size() > prefix.size()) << failure;
    EXPECT_FALSE(win::DirectoryExists(host.saveDir));
}

} // namespace
