// The parents' program's words in the user's language: its string table holds them in each of the
// book's languages, and Windows picks the user's display language, falling back to English.
#pragma once
#include <windows.h>

#include <string>

#include "parentswindow/ParentsTexts.h"
#include "pages/KeptPages.h"

// The text as the table has it, "%s" and "%d" still in it.
std::wstring ParentsWords(PARENTS_TEXT text);

// The message in words: its numbers in place of its "%d"s and "%02d"s, `name` in place of its
// "%s".
std::wstring MessageText(const PARENTS_MESSAGE& message, const std::wstring& name = L"");

// The same with the text's words given.
std::wstring Filled(const std::wstring& words, const std::vector<int>& numbers,
                    const std::wstring& name);

// "21 Dec 2026, 15:30", in the user's language.
std::wstring KeptTimeText(const KEPT_TIME& time);

// The font the window's words are written in, its letters `pixels` high.
HFONT CreateParentsFont(int pixels);
