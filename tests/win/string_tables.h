// The languages a program's string table is in, as its resources are tagged: those of the text
// table's [languages] (art/texts/texts.txt), for which the generator writes every block of the
// table, so the first block's are all of them. And a string of the table in one of them, read
// from the resources themselves whatever the user's language.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

inline BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
    *reinterpret_cast<LPWSTR*>(first) = name; // a block's number: MAKEINTRESOURCE
    return FALSE;
}

inline BOOL CALLBACK TakeLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages) {
    reinterpret_cast<std::vector<LANGID>*>(languages)->push_back(language);
    return TRUE;
}

inline std::vector<LANGID> StringTableLanguages(HMODULE module) {
    LPWSTR first = nullptr;
    EnumResourceNamesW(module, MAKEINTRESOURCEW(6), TakeFirstName, LONG_PTR(&first));
    std::vector<LANGID> languages;
    if (first)
        EnumResourceLanguagesW(module, MAKEINTRESOURCEW(6), first, TakeLanguage,
                               LONG_PTR(&languages));
    return languages;
}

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
