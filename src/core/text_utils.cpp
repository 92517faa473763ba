#include "core/text_utils.h"

std::string AddBackslash(std::string_view folder) {
    std::string result(folder);
    if (result.empty() || result.back() == ':' || result.back() == '\\')
        return result;
    result += '\\';
    return result;
}

std::string IfThenStr(bool flag, std::string_view whenSet, std::string_view whenClear) {
    return std::string(flag ? whenSet : whenClear);
}

std::string WithFinalStop(std::string_view message) {
    std::string result(message);
    if (!result.empty() && static_cast<unsigned char>(result.back()) > static_cast<unsigned char>('.'))
        result += '.';
    return result;
}
