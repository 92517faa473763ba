#include "support/desktop_capture.h"

#include "core/bmp_writer.h"
#include "win/win32_desktop.h"

#include <fstream>

namespace testing_support {

bool SaveScreenshot(const std::string& path) {
    const Image screen = Win32Desktop().GrabScreen();
    if (screen.Width() == 0)
        return false;
    const auto bytes = EncodeBmp(screen);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace testing_support
