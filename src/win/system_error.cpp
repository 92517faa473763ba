#include "win/system_error.h"

namespace win {

std::string SystemErrorText(DWORD code) {
    char buffer[512];
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                    0, buffer, sizeof buffer, nullptr);
    while (length > 0 && (static_cast<unsigned char>(buffer[length - 1]) <= ' ' || buffer[length - 1] == '.'))
        --length;
    if (length == 0)
        return "System error " + std::to_string(code);
    return std::string(buffer, length);
}

} // namespace win
