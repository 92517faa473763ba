#pragma once
// Reading the registry the way the program always has: a key is opened for reading only and
// never created, and a string value is read as its text.

#include "win/handles.h"

#include <windows.h>

#include <string>

// The game's key under HKEY_LOCAL_MACHINE and its value that names the install folder.
inline constexpr char GameRegKey[] = "SOFTWARE\\Buka\\3DO\\Heroes of Might and Magic Platinum\\1.000";
inline constexpr char AppPathValue[] = "AppPath";

// The key opened for reading; an empty owner when it cannot be opened.
win::RegKey OpenKeyReadOnly(HKEY root, const std::string& path);

// A value of an open key as a string. A missing value or one of zero size reads as "";
// a string or an expandable string (left unexpanded) as its text up to its first zero
// character; a value of any other type fails with "Invalid data type for '<name>'".
std::string ReadRegistryString(HKEY key, const std::string& name);

// "AppPath" of the game's key. Fails with "Не найден ключ реестра", CR LF and the key when
// the key cannot be opened.
std::string ReadGameAppPath();
