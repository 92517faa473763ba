#pragma once
// A fresh folder for a test on the real file system, and small file helpers.

#include <optional>
#include <set>
#include <string>

namespace testing_support {

// An empty folder under the system's temporary folder, removed with all it holds
// (read-only and hidden files included) when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // The folder with a final backslash.
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

void WriteBytes(const std::string& path, const std::string& bytes); // asserts on failure
std::optional<std::string> ReadBytes(const std::string& path);      // nothing when unreadable
std::set<std::string> EntryNames(const std::string& folder);        // all but "." and ".."
void RemoveTree(const std::string& path);

} // namespace testing_support
