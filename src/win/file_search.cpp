#include "win/file_search.h"

namespace win {

FileSearch::FileSearch(const std::string& mask) : handle_(::FindFirstFileA(mask.c_str(), &data_)) {
    found_ = static_cast<bool>(handle_);
}

FoundEntry FileSearch::Entry() const {
    return {data_.cFileName, (data_.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}

void FileSearch::Next() {
    found_ = found_ && ::FindNextFileA(handle_.Get(), &data_);
}

std::optional<FoundEntry> FindFirstMatch(const std::string& mask) {
    FileSearch search(mask);
    if (!search.Found())
        return std::nullopt;
    return search.Entry();
}

} // namespace win
