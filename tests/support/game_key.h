#pragma once
// The game's registry key in the test prefix: a test writes it as it needs, and the key is
// put back as it was when the object goes.

#include <windows.h>

#include <optional>
#include <string>

namespace testing_support {

// The key under HKEY_LOCAL_MACHINE, spelt out here rather than taken from the program.
inline constexpr char kGameKey[] = "SOFTWARE\\Buka\\3DO\\Heroes of Might and Magic Platinum\\1.000";

class GameKey {
public:
    // Starts with the key missing.
    GameKey();
    GameKey(const GameKey&) = delete;
    GameKey& operator=(const GameKey&) = delete;
    ~GameKey();

    // Creates the key without the value "AppPath".
    void CreateWithoutValue();
    // "AppPath" with exactly these bytes and this type.
    void SetAppPath(DWORD type, const std::string& bytes);
    // "AppPath" as a string value with its final zero.
    void SetAppPath(const std::string& text) { SetAppPath(REG_SZ, std::string(text) + '\0'); }
    void Remove();

private:
    struct Value {
        DWORD type;
        std::string bytes;
    };
    bool keyExisted_ = false;
    std::optional<Value> savedAppPath_;
    bool parentsExisted_[3] = {};
};

} // namespace testing_support
