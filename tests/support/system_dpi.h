#pragma once
// The DPI that Wine gives the programs started while the object lives. Wine reads it once,
// when a process starts, from HKCU "Control Panel\Desktop", value LogPixels, which wins over
// the machine-wide value under HKLM. The value is put back as it was when the object goes.

#include <windows.h>

#include <optional>

namespace testing_support {

class SystemDpi {
public:
    explicit SystemDpi(int dpi);
    SystemDpi(const SystemDpi&) = delete;
    SystemDpi& operator=(const SystemDpi&) = delete;
    ~SystemDpi();

private:
    std::optional<DWORD> previous_; // nothing when the value was missing
};

} // namespace testing_support
