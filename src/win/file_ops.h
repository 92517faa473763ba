#pragma once
// Tests and changes of the file system with the semantics the run and the filing rely on.

#include <string>

namespace win {

// A file of that name exists; a folder is no file.
bool FileExists(const std::string& path);
// A folder of that name exists.
bool DirectoryExists(const std::string& path);

// Creates the folder and every missing parent ("C:\a\b\", "a\b" relative to the current
// folder). A failure is not reported: the caller meets it when it uses the folder.
// An empty path does nothing.
void ForceDirectories(const std::string& path);

// Deletes a file; whether it existed or could be deleted is not examined.
void DeleteFileQuietly(const std::string& path);

// The folder part of a path, up to and including its last '\', '/' or ':' ("" when none).
std::string FolderOf(const std::string& path);

} // namespace win
