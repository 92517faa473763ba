#include "support/scratch_folder.h"
#include "win/file_copy.h"
#include "win/file_ops.h"
#include "win/file_search.h"

#include <windows.h>

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

using testing_support::EntryNames;
using testing_support::ReadBytes;
using testing_support::ScratchFolder;
using testing_support::WriteBytes;

std::string PatternBytes(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

void AddAttributes(const std::string& path, DWORD attributes) {
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), ::GetFileAttributesA(path.c_str()) | attributes)) << path;
}

FILETIME LastWriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    EXPECT_TRUE(::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) << path;
    return data.ftLastWriteTime;
}

std::int64_t Ticks(const FILETIME& time) {
    return (static_cast<std::int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

void SetLastWriteTime(const std::string& path, WORD year, WORD month, WORD day) {
    SYSTEMTIME system{year, month, 0, day, 6, 7, 8, 0};
    FILETIME time{};
    ASSERT_TRUE(::SystemTimeToFileTime(&system, &time));
    HANDLE file = ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(::SetFileTime(file, nullptr, nullptr, &time));
    ::CloseHandle(file);
}

// The message of the exception the call raises, or "" when it raises none.
std::string FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

class FileOps : public ::testing::Test {
protected:
    ScratchFolder folder;
};

// --- searches -------------------------------------------------------------------------

TEST_F(FileOps, FirstMatchTakesTheMasksExtensionWhateverItsCase) {
    WriteBytes(folder / "b.CGM", "c");
    WriteBytes(folder / "save1.gm1", "g");
    WriteBytes(folder / "save1.gm1x", "x");
    const auto standard = win::FindFirstMatch(folder / "*.GM1");
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->name, "save1.gm1");
    EXPECT_FALSE(standard->isFolder);
    const auto campaign = win::FindFirstMatch(folder / "*.CGM");
    ASSERT_TRUE(campaign);
    EXPECT_EQ(campaign->name, "b.CGM");
    EXPECT_FALSE(win::FindFirstMatch(folder / "*.bmp"));
}

TEST_F(FileOps, FirstMatchCountsHiddenSystemReadOnlyEntriesAndFolders) {
    struct Case {
        const char* name;
        DWORD attributes;
        bool folder;
    };
    const Case cases[] = {
        {"hidden.GM1", FILE_ATTRIBUTE_HIDDEN, false},
        {"system.GM1", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY, false},
        {"folder.GM1", FILE_ATTRIBUTE_HIDDEN, true},
    };
    for (const Case& c : cases) {
        ScratchFolder own;
        if (c.folder)
            ASSERT_TRUE(::CreateDirectoryA((own / c.name).c_str(), nullptr));
        else
            WriteBytes(own / c.name, "x");
        AddAttributes(own / c.name, c.attributes);
        const auto match = win::FindFirstMatch(own / "*.GM1");
        ASSERT_TRUE(match) << c.name;
        EXPECT_EQ(match->name, c.name);
        EXPECT_EQ(match->isFolder, c.folder) << c.name;
    }
}

TEST_F(FileOps, FirstMatchOfNothingIsNothing) {
    EXPECT_FALSE(win::FindFirstMatch(""));
    EXPECT_FALSE(win::FindFirstMatch(folder / "*.GM1"));
    EXPECT_FALSE(win::FindFirstMatch(folder / "missing\\*.GM1"));
}

TEST_F(FileOps, SearchListsEveryMatchAndStartsWithTheFirstMatch) {
    WriteBytes(folder / "a.bmp", "a");
    WriteBytes(folder / "Лорд Хаарт.bmp", "b");
    WriteBytes(folder / "hidden.BMP", "c");
    AddAttributes(folder / "hidden.BMP", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(::CreateDirectoryA((folder / "x.bmp").c_str(), nullptr));
    WriteBytes(folder / "other.txt", "d");

    std::set<std::string> names;
    std::string first;
    for (win::FileSearch search(folder / "*.bmp"); search.Found(); search.Next()) {
        const win::FoundEntry entry = search.Entry();
        if (first.empty())
            first = entry.name;
        names.insert(entry.name);
        EXPECT_EQ(entry.isFolder, entry.name == "x.bmp") << entry.name;
    }
    EXPECT_EQ(names, (std::set<std::string>{"a.bmp", "Лорд Хаарт.bmp", "hidden.BMP", "x.bmp"}));
    EXPECT_EQ(win::FindFirstMatch(folder / "*.bmp")->name, first);
    EXPECT_FALSE(win::FileSearch(folder / "*.GM1").Found());
}

// --- existence and folders --------------------------------------------------------------

TEST_F(FileOps, ExistenceTellsFilesFromFolders) {
    WriteBytes(folder / "file", "x");
    WriteBytes(folder / "hidden", "x");
    AddAttributes(folder / "hidden", FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(::CreateDirectoryA((folder / "dir").c_str(), nullptr));
    struct Case {
        std::string path;
        bool file, directory;
    };
    const Case cases[] = {
        {folder / "file", true, false},  {folder / "hidden", true, false},   {folder / "dir", false, true},
        {folder / "dir\\", false, true}, {folder / "missing", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win::FileExists(c.path), c.file) << c.path;
        EXPECT_EQ(win::DirectoryExists(c.path), c.directory) << c.path;
    }
}

TEST_F(FileOps, ForceDirectoriesMakesEveryMissingParent) {
    win::ForceDirectories(folder / "a\\b\\c\\");
    EXPECT_TRUE(win::DirectoryExists(folder / "a\\b\\c"));
    win::ForceDirectories(folder / "a\\b\\d");
    EXPECT_TRUE(win::DirectoryExists(folder / "a\\b\\d"));
    win::ForceDirectories(folder / "a\\b\\c");
    EXPECT_TRUE(win::DirectoryExists(folder / "a\\b\\c"));
}

TEST_F(FileOps, ForceDirectoriesTakesRelativePathsFromTheCurrentFolder) {
    char previous[MAX_PATH];
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(::SetCurrentDirectoryA(folder.Path().c_str()));
    win::ForceDirectories("5000\\");
    win::ForceDirectories("rel\\sub");
    ::SetCurrentDirectoryA(previous);
    EXPECT_TRUE(win::DirectoryExists(folder / "5000"));
    EXPECT_TRUE(win::DirectoryExists(folder / "rel\\sub"));
}

TEST_F(FileOps, ForceDirectoriesReportsNoFailure) {
    WriteBytes(folder / "file", "x");
    EXPECT_NO_THROW(win::ForceDirectories(""));
    EXPECT_NO_THROW(win::ForceDirectories(folder / "file\\sub\\deeper"));
    EXPECT_FALSE(win::DirectoryExists(folder / "file\\sub"));
    EXPECT_EQ(EntryNames(folder.Path()), std::set<std::string>{"file"});
}

TEST_F(FileOps, DeleteFileQuietlyIgnoresWhatIsNotThere) {
    WriteBytes(folder / "work_.GM1", "x");
    win::DeleteFileQuietly(folder / "work_.GM1");
    EXPECT_FALSE(win::FileExists(folder / "work_.GM1"));
    EXPECT_NO_THROW(win::DeleteFileQuietly(folder / "work_.GM1"));
}

// --- the save copy ------------------------------------------------------------------------

TEST_F(FileOps, CopyKeepsBytesAndLastWriteTimeButNotAttributes) {
    const std::string source = folder / "SAVE1.GM1";
    const std::string bytes = PatternBytes(300 * 1024 + 7);
    WriteBytes(source, bytes);
    SetLastWriteTime(source, 2003, 4, 5);
    AddAttributes(source, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    // The game may hold its save open for reading meanwhile.
    HANDLE reader =
        ::CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);

    const std::string destination = folder / "results\\5000\\Сандро5000.GM1";
    win::CopyFileWithTime(source, destination);
    ::CloseHandle(reader);

    EXPECT_EQ(ReadBytes(destination), bytes);
    EXPECT_LE(std::abs(Ticks(LastWriteTime(destination)) - Ticks(LastWriteTime(source))), 2 * 10'000'000);
    EXPECT_EQ(::GetFileAttributesA(destination.c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN),
              0u);
    EXPECT_EQ(ReadBytes(source), bytes);
    EXPECT_EQ(EntryNames(folder / "results\\5000"), std::set<std::string>{"Сандро5000.GM1"});
}

TEST_F(FileOps, CopyReplacesAnEarlierCopyAndTakesEmptyFiles) {
    WriteBytes(folder / "SAVE1.GM1", "new save");
    WriteBytes(folder / "copy.GM1", "an older and longer save");
    win::CopyFileWithTime(folder / "SAVE1.GM1", folder / "copy.GM1");
    EXPECT_EQ(ReadBytes(folder / "copy.GM1"), "new save");

    WriteBytes(folder / "empty.GM1", "");
    win::CopyFileWithTime(folder / "empty.GM1", folder / "copy.GM1");
    EXPECT_EQ(ReadBytes(folder / "copy.GM1"), "");
    EXPECT_EQ(EntryNames(folder.Path()), (std::set<std::string>{"SAVE1.GM1", "copy.GM1", "empty.GM1"}));
}

// Every failure names its file, leaves no temporary file, and keeps an earlier destination whole.
TEST_F(FileOps, CopyFailuresLeaveTheEarlierDestinationWhole) {
    struct Case {
        const char* what;
        std::function<void(const std::string& source, const std::string& destination)> arrange;
        std::string (*message)(const std::string& source, const std::string& destination);
        bool earlierDestination;
    };
    const std::string bigSave = PatternBytes(512 * 1024);
    const Case cases[] = {
        {"missing source",
         [](const std::string& source, const std::string&) { ::DeleteFileA(source.c_str()); },
         [](const std::string& source, const std::string&) { return "Cannot open file " + source; }, true},
        {"read-only destination",
         [](const std::string&, const std::string& destination) {
             AddAttributes(destination, FILE_ATTRIBUTE_READONLY);
         },
         [](const std::string&, const std::string& destination) {
             return "Cannot create file " + destination;
         },
         true},
        {"destination is a folder",
         [](const std::string&, const std::string& destination) {
             ::DeleteFileA(destination.c_str());
             ::CreateDirectoryA(destination.c_str(), nullptr);
         },
         [](const std::string&, const std::string& destination) {
             return "Cannot create file " + destination;
         },
         false},
    };
    for (const Case& c : cases) {
        ScratchFolder own;
        const std::string source = own / "SAVE1.GM1";
        const std::string destination = own / "Тиро5000.GM1";
        WriteBytes(source, bigSave);
        WriteBytes(destination, "earlier good copy");
        c.arrange(source, destination);
        const std::set<std::string> before = EntryNames(own.Path());

        EXPECT_EQ(FailureOf([&] { win::CopyFileWithTime(source, destination); }),
                  c.message(source, destination))
            << c.what;
        EXPECT_EQ(EntryNames(own.Path()), before) << c.what;
        if (c.earlierDestination) {
            EXPECT_EQ(ReadBytes(destination), "earlier good copy") << c.what;
        }
    }
}

TEST_F(FileOps, CopyIntoAFolderThatIsAFileCannotCreate) {
    WriteBytes(folder / "SAVE1.GM1", "save");
    WriteBytes(folder / "5000", "a file where the folder should be");
    const std::string destination = folder / "5000\\Тиро5000.GM1";
    EXPECT_EQ(FailureOf([&] { win::CopyFileWithTime(folder / "SAVE1.GM1", destination); }),
              "Cannot create file " + destination);
    EXPECT_EQ(EntryNames(folder.Path()), (std::set<std::string>{"SAVE1.GM1", "5000"}));
}

TEST_F(FileOps, CopyOfASaveLockedAgainstReadingCannotOpen) {
    const std::string source = folder / "SAVE1.GM1";
    WriteBytes(source, "save");
    HANDLE writer = ::CreateFileA(source.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(FailureOf([&] { win::CopyFileWithTime(source, folder / "copy.GM1"); }),
              "Cannot open file " + source);
    ::CloseHandle(writer);
    EXPECT_FALSE(win::FileExists(folder / "copy.GM1"));
}

// A source that breaks off after the first part was read and written (a pipe whose writer
// goes away): nothing half-written is put in place.
TEST_F(FileOps, CopyThatFailsPartWayLeavesNoPartialFile) {
    const std::string source = "\\\\.\\pipe\\zentrik-broken-save-" + std::to_string(::GetCurrentProcessId());
    HANDLE pipe = ::CreateNamedPipeA(source.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1,
                                     65536, 65536, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    std::thread writer([pipe] {
        ::ConnectNamedPipe(pipe, nullptr);
        const std::string part = PatternBytes(200 * 1024);
        DWORD written = 0;
        ::WriteFile(pipe, part.data(), static_cast<DWORD>(part.size()), &written, nullptr);
        ::FlushFileBuffers(pipe);
        ::CloseHandle(pipe);
    });
    const std::string destination = folder / "copy.GM1";
    WriteBytes(destination, "earlier good copy");

    EXPECT_EQ(FailureOf([&] { win::CopyFileWithTime(source, destination); }), "Stream read error");
    writer.join();
    EXPECT_EQ(ReadBytes(destination), "earlier good copy");
    EXPECT_EQ(EntryNames(folder.Path()), std::set<std::string>{"copy.GM1"});
}

// --- the picture and the byte copy ------------------------------------------------------

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

TEST_F(FileOps, AtomicWriteCreatesAndReplaces) {
    const std::string path = folder / "Лорд Хаарт.bmp";
    const std::string first = PatternBytes(1000), second = PatternBytes(74550);
    win::WriteFileAtomically(path,
                             std::span(reinterpret_cast<const std::uint8_t*>(first.data()), first.size()));
    EXPECT_EQ(ReadBytes(path), first);
    win::WriteFileAtomically(path,
                             std::span(reinterpret_cast<const std::uint8_t*>(second.data()), second.size()));
    EXPECT_EQ(ReadBytes(path), second);
    EXPECT_EQ(EntryNames(folder.Path()), std::set<std::string>{"Лорд Хаарт.bmp"});
}

TEST_F(FileOps, AtomicWriteFailuresNameThePathAndTheReason) {
    const std::string readOnly = folder / "Тиро.bmp";
    WriteBytes(readOnly, "earlier picture");
    AddAttributes(readOnly, FILE_ATTRIBUTE_READONLY);
    const std::string noFolder = folder / "gone\\Тиро.bmp";
    const std::uint8_t bytes[] = {'B', 'M', 1, 2, 3};
    for (const std::string& path : {readOnly, noFolder}) {
        const std::string message = FailureOf([&] { win::WriteFileAtomically(path, bytes); });
        const std::string prefix = "Cannot create file \"" + path + "\". ";
        EXPECT_TRUE(StartsWith(message, prefix) && message.size() > prefix.size()) << message;
        EXPECT_NE(message.back(), '.') << message;
        EXPECT_NE(message.back(), '\n') << message;
    }
    EXPECT_EQ(ReadBytes(readOnly), "earlier picture");
    EXPECT_EQ(EntryNames(folder.Path()), std::set<std::string>{"Тиро.bmp"});
}

TEST_F(FileOps, ByteCopyReplacesTheDestination) {
    WriteBytes(folder / "5000.bmp", PatternBytes(74550));
    WriteBytes(folder / "2500.bmp", "mode 1 portrait");
    win::CopyFileBytes(folder / "5000.bmp", folder / "2500.bmp");
    EXPECT_EQ(ReadBytes(folder / "2500.bmp"), PatternBytes(74550));
    EXPECT_EQ(EntryNames(folder.Path()), (std::set<std::string>{"5000.bmp", "2500.bmp"}));
}

TEST_F(FileOps, ByteCopyFailuresNameTheFileAndKeepTheDestination) {
    const std::string source = folder / "5000.bmp";
    const std::string destination = folder / "2500.bmp";
    WriteBytes(destination, "mode 1 portrait");

    std::string message = FailureOf([&] { win::CopyFileBytes(source, destination); });
    EXPECT_TRUE(StartsWith(message, "Cannot open file \"" + source + "\". ")) << message;

    WriteBytes(source, "mode 0 picture");
    AddAttributes(destination, FILE_ATTRIBUTE_READONLY);
    message = FailureOf([&] { win::CopyFileBytes(source, destination); });
    EXPECT_TRUE(StartsWith(message, "Cannot create file \"" + destination + "\". ")) << message;

    EXPECT_EQ(ReadBytes(destination), "mode 1 portrait");
    EXPECT_EQ(EntryNames(folder.Path()), (std::set<std::string>{"5000.bmp", "2500.bmp"}));
}

} // namespace
