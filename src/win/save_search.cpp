#include "win/save_search.h"

#include "core/text_utils.h"
#include "win/file_search.h"

namespace win {

std::string FindSave(const std::string& dir, const std::string& ext) {
    const std::string folder = AddBackslash(dir);
    if (folder.empty())
        return "";
    const auto first = FindFirstMatch(folder + "*" + ext);
    return first ? folder + first->name : "";
}

std::string WorkSaveName(const std::string& saveName, const std::string& saveExt) {
    const std::size_t split = saveName.find_last_of("\\:");
    const std::size_t nameStart = split == std::string::npos ? 0 : split + 1;
    const std::string folder = saveName.substr(0, nameStart);
    const std::string name = saveName.substr(nameStart);
    const std::string stem = name.size() > 4 ? name.substr(0, name.size() - 4) : "";
    return folder + stem + "_" + saveExt;
}

} // namespace win
