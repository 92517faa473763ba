#include "support/game_key.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// The parents of the game's key, from the top down.
const char* const kParents[] = {
    "SOFTWARE\\Buka",
    "SOFTWARE\\Buka\\3DO",
    "SOFTWARE\\Buka\\3DO\\Heroes of Might and Magic Platinum",
};

bool KeyExists(const char* path) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

HKEY CreateKey() {
    HKEY key = nullptr;
    EXPECT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, kGameKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                nullptr),
              ERROR_SUCCESS);
    return key;
}

} // namespace

GameKey::GameKey() {
    for (size_t i = 0; i < std::size(kParents); ++i)
        parentsExisted_[i] = KeyExists(kParents[i]);
    keyExisted_ = KeyExists(kGameKey);
    if (keyExisted_) {
        HKEY key = nullptr;
        ::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kGameKey, 0, KEY_READ, &key);
        DWORD type = 0;
        DWORD size = 0;
        if (::RegQueryValueExA(key, "AppPath", nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
            std::string bytes(size, '\0');
            ::RegQueryValueExA(key, "AppPath", nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size);
            savedAppPath_ = Value{type, bytes};
        }
        ::RegCloseKey(key);
    }
    Remove();
}

GameKey::~GameKey() {
    Remove();
    for (size_t i = std::size(kParents); i-- > 0;)
        if (!parentsExisted_[i])
            ::RegDeleteKeyA(HKEY_LOCAL_MACHINE, kParents[i]);
    if (keyExisted_) {
        CreateWithoutValue();
        if (savedAppPath_)
            SetAppPath(savedAppPath_->type, savedAppPath_->bytes);
    }
}

void GameKey::CreateWithoutValue() {
    HKEY key = CreateKey();
    ::RegDeleteValueA(key, "AppPath");
    ::RegCloseKey(key);
}

void GameKey::SetAppPath(DWORD type, const std::string& bytes) {
    HKEY key = CreateKey();
    EXPECT_EQ(::RegSetValueExA(key, "AppPath", 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                               static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
}

void GameKey::Remove() {
    ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, kGameKey);
    ::RegDeleteKeyA(HKEY_LOCAL_MACHINE, kGameKey);
}

} // namespace testing_support
