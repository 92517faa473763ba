#include "win/registry.h"

#include <algorithm>
#include <stdexcept>

win::RegKey OpenKeyReadOnly(HKEY root, const std::string& path) {
    // A key that grants less than KEY_READ can still be queried for its values.
    for (const REGSAM access : {REGSAM{KEY_READ}, REGSAM{KEY_QUERY_VALUE}}) {
        HKEY key = nullptr;
        if (::RegOpenKeyExA(root, path.c_str(), 0, access, &key) == ERROR_SUCCESS)
            return win::RegKey(key);
    }
    return win::RegKey();
}

std::string ReadRegistryString(HKEY key, const std::string& name) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (::RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || size == 0)
        return "";
    std::string data(size, '\0');
    if (::RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
        ERROR_SUCCESS)
        throw std::runtime_error("Failed to get data for '" + name + "'");
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw std::runtime_error("Invalid data type for '" + name + "'");
    data.resize(std::min<size_t>(size, data.size()));
    data.resize(std::min(data.find('\0'), data.size()));
    return data;
}

std::string ReadGameAppPath() {
    const win::RegKey key = OpenKeyReadOnly(HKEY_LOCAL_MACHINE, GameRegKey);
    if (!key)
        throw std::runtime_error(std::string("Не найден ключ реестра\r\n") + GameRegKey);
    return ReadRegistryString(key.Get(), AppPathValue);
}
