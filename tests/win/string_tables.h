// The book's ten languages as their resources are tagged, and a string of a program's string table
// in one of them, read from the resources themselves whatever the user's language.
#pragma once
#include <windows.h>

#include <string>

inline const LANGID StringTableLanguages[] = {
    MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL),
    MAKELANGID(LANG_FRENCH, SUBLANG_NEUTRAL),     MAKELANGID(LANG_SPANISH, SUBLANG_NEUTRAL),
    MAKELANGID(LANG_ITALIAN, SUBLANG_NEUTRAL),    MAKELANGID(LANG_PORTUGUESE, SUBLANG_NEUTRAL),
    MAKELANGID(LANG_DUTCH, SUBLANG_NEUTRAL),      MAKELANGID(LANG_POLISH, SUBLANG_NEUTRAL),
    MAKELANGID(LANG_SWEDISH, SUBLANG_NEUTRAL),    MAKELANGID(LANG_RUSSIAN, SUBLANG_NEUTRAL),
};

// Strings live in blocks of 16, each a length and that many UTF-16 units.
inline std::wstring StringIn(HMODULE module, UINT id, LANGID language) {
    HRSRC found =
        FindResourceExW(module, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(id / 16 + 1), language);
    if (!found) return L"";
    const WCHAR* p = static_cast<const WCHAR*>(LockResource(LoadResource(module, found)));
    for (UINT i = 0; i < id % 16; ++i)
        p += 1 + *p;
    return std::wstring(p + 1, *p);
}
