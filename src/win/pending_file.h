#pragma once
// A file written under a temporary name beside its destination and put in place only when
// complete, so an earlier file of that name is never lost or left half-written.

#include "win/handles.h"

#include <cstddef>
#include <string>

namespace win {

class PendingFile {
public:
    explicit PendingFile(std::string destination);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile(); // removes the temporary file unless it was put in place

    // Each returns 0, or the system's error code.
    DWORD Create();                                  // the temporary file, in the destination's folder
    DWORD Write(const void* data, std::size_t size); // all of it, or an error
    DWORD SetLastWriteTime(const FILETIME& time);
    // Closes the temporary file and moves it over the destination. A read-only destination
    // is not replaced.
    DWORD Commit();

private:
    std::string destination_;
    std::string temporary_;
    FileHandle file_;
    bool committed_ = false;
};

} // namespace win
