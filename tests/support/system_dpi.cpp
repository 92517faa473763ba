#include "support/system_dpi.h"

#include "win/handles.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

constexpr char kDesktopKey[] = "Control Panel\\Desktop";
constexpr char kLogPixels[] = "LogPixels";

win::RegKey OpenDesktopKey() {
    HKEY key = nullptr;
    EXPECT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0,
                                KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    return win::RegKey(key);
}

void SetLogPixels(HKEY key, DWORD dpi) {
    EXPECT_EQ(
        ::RegSetValueExA(key, kLogPixels, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi),
        ERROR_SUCCESS);
}

} // namespace

SystemDpi::SystemDpi(int dpi) {
    const win::RegKey key = OpenDesktopKey();
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (::RegQueryValueExA(key.Get(), kLogPixels, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) ==
            ERROR_SUCCESS &&
        type == REG_DWORD)
        previous_ = value;
    SetLogPixels(key.Get(), static_cast<DWORD>(dpi));
}

SystemDpi::~SystemDpi() {
    const win::RegKey key = OpenDesktopKey();
    if (previous_)
        SetLogPixels(key.Get(), *previous_);
    else
        ::RegDeleteValueA(key.Get(), kLogPixels);
}

} // namespace testing_support
