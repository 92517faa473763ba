#pragma once
// Folder searches as FindFirstFileA yields them: the platform's own order, letter case
// ignored, and nothing excluded (hidden, system and read-only files and folders all count).

#include "win/handles.h"

#include <optional>
#include <string>

namespace win {

struct FoundEntry {
    std::string name; // name and extension, no folder
    bool isFolder = false;
};

// Every entry matching a mask such as "C:\Games\*.GM1", one at a time:
//     for (FileSearch search(mask); search.Found(); search.Next()) use(search.Entry());
class FileSearch {
public:
    explicit FileSearch(const std::string& mask);

    bool Found() const { return static_cast<bool>(handle_) && found_; }
    FoundEntry Entry() const;
    void Next();

private:
    WIN32_FIND_DATAA data_{}; // before handle_: FindFirstFileA fills it
    FindHandle handle_;
    bool found_ = false;
};

// The first entry the search yields for the mask, or nothing.
std::optional<FoundEntry> FindFirstMatch(const std::string& mask);

} // namespace win
