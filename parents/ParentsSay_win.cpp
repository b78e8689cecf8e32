#include "ParentsSay_win.h"

#include <sstream>

#include "base/App_win.h"

std::wstring ParentsWords(PARENTS_TEXT text) {
    const wchar_t* words = nullptr; // the string in the resource itself, not ended by a 0
    const int length =
        LoadStringW(hInst, UINT(PARENTS_TEXT_BASE + text), reinterpret_cast<LPWSTR>(&words), 0);
    return length > 0 ? std::wstring(words, size_t(length)) : L"";
}

std::wstring MessageText(const PARENTS_MESSAGE& message, const std::wstring& name) {
    return Filled(ParentsWords(message.text), message.numbers, name);
}

std::wstring Filled(const std::wstring& format, const std::vector<int>& numbers,
                    const std::wstring& name) {
    std::wstring said;
    size_t number = 0;
    auto next = [&numbers, &number] { return number < numbers.size() ? numbers[number++] : 0; };
    for (size_t i = 0; i < format.size(); ++i) {
        // Whether the blank starts here; then i moves to its last character.
        auto blank = [&format, &i](const std::wstring& blank) {
            if (format.compare(i, blank.size(), blank) != 0) return false;
            i += blank.size() - 1;
            return true;
        };
        if (blank(L"%s")) {
            said += name;
        } else if (blank(L"%d")) {
            said += std::to_wstring(next());
        } else if (blank(L"%02d")) {
            const std::wstring digits = std::to_wstring(next());
            said += (digits.size() < 2 ? L"0" : L"") + digits;
        } else if (blank(L"%%")) {
            said += L'%';
        } else {
            said += format[i];
        }
    }
    return said;
}

std::wstring KeptTimeText(const KEPT_TIME& time) {
    std::wistringstream months(ParentsWords(TEXT_MONTHS));
    std::wstring month;
    for (int m = 0; m < time.month; ++m)
        months >> month;
    return MessageText({TEXT_KEPT_TIME, {time.day, time.year, time.hour, time.minute}}, month);
}

HFONT CreateParentsFont(int pixels) {
    return CreateFontA(-pixels, 0, 0, 0, FW_SEMIBOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                       CLEARTYPE_QUALITY, 0, "Tahoma");
}
