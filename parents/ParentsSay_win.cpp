#include "ParentsSay_win.h"

#include <sstream>

#include "base/App_win.h"

std::wstring ParentsWords(PARENTS_TEXT text) {
    const wchar_t* words = nullptr; // the string in the resource itself, not ended by a 0
    const int length =
        LoadStringW(hInst, UINT(PARENTS_TEXT_BASE + text), reinterpret_cast<LPWSTR>(&words), 0);
    return length > 0 ? std::wstring(words, size_t(length)) : L"";
}

std::wstring Said(const PARENTS_MESSAGE& message, const std::wstring& name) {
    return Filled(ParentsWords(message.text), message.numbers, name);
}

std::wstring Filled(const std::wstring& format, const std::vector<int>& numbers,
                    const std::wstring& name) {
    std::wstring said;
    size_t number = 0;
    auto next = [&numbers, &number] { return number < numbers.size() ? numbers[number++] : 0; };
    for (size_t i = 0; i < format.size(); ++i) {
        const std::wstring rest = format.substr(i, 4);
        if (rest.rfind(L"%s", 0) == 0) {
            said += name, i += 1;
        } else if (rest.rfind(L"%d", 0) == 0) {
            said += std::to_wstring(next()), i += 1;
        } else if (rest.rfind(L"%02d", 0) == 0) {
            const std::wstring digits = std::to_wstring(next());
            said += (digits.size() < 2 ? L"0" : L"") + digits, i += 3;
        } else if (rest.rfind(L"%%", 0) == 0) {
            said += L'%', i += 1;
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
    return Said({TEXT_KEPT_TIME, {time.day, time.year, time.hour, time.minute}}, month);
}

HFONT CreateParentsFont() {
    return CreateFontA(-13, 0, 0, 0, FW_SEMIBOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY,
                       0, "Tahoma");
}
