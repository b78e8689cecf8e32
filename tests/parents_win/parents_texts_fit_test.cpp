// Every word the parents' window shows fits its place in every language: each text and each
// page's title, as the program's string table holds it in that language, filled in as the program
// fills it, is broken into lines as the window breaks it and measured with the window's font.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "parentswindow/ParentsIds.h"
#include "parentswindow/ParentsLayout.h"
#include "ParentsSay_win.h"
#include "pages/BookPages.h"
#include "string_tables.h"

namespace {

// The words from the worst cases they are filled in with: many-digit numbers, the language's
// longest page title and a usual folder of pictures.
const std::vector<int> kNumbers = {9999, 9999};
const std::wstring kFolder = L"C:\\users\\parent\\Pictures";
const std::wstring kPrinter = L"The office printer upstairs (colour, both sides)";

class ParentsTextsFit : public ::testing::Test {
  protected:
    void SetUp() override {
        dc = CreateCompatibleDC(nullptr);
        font = CreateParentsFont(WORDS_PIXELS);
        titleFont = CreateParentsFont(TITLE_PIXELS);
        old = SelectObject(dc, font);
    }
    void TearDown() override {
        SelectObject(dc, old);
        DeleteObject(font);
        DeleteObject(titleFont);
        DeleteDC(dc);
    }
    // The room the words take in a place as wide as `place`; wider than it where one word is.
    SIZE Taken(const std::wstring& words, const PARENTS_RECT& place, UINT format) {
        RECT r = {0, 0, place.Width(), 0};
        DrawTextW(dc, words.c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX | format);
        return {r.right, r.bottom};
    }
    void ExpectFits(const std::wstring& words, const PARENTS_RECT& place, UINT format,
                    LANGID language) {
        const SIZE taken = Taken(words, place, format);
        std::string shown(words.size() * 4 + 1, '\0');
        shown.resize(size_t(WideCharToMultiByte(CP_UTF8, 0, words.c_str(), int(words.size()),
                                                &shown[0], int(shown.size()), nullptr, nullptr)));
        EXPECT_LE(taken.cx, place.Width()) << "language " << language << ": " << shown;
        EXPECT_LE(taken.cy, place.Height()) << "language " << language << ": " << shown;
    }
    HDC dc = nullptr;
    HFONT font = nullptr, titleFont = nullptr;
    HGDIOBJ old = nullptr;
};

TEST_F(ParentsTextsFit, EveryTextFitsItsPlaceInEveryLanguage) {
    const HMODULE module = GetModuleHandleW(nullptr);
    for (LANGID language : StringTableLanguages(module)) {
        auto words = [&](PARENTS_TEXT text, const std::wstring& name = L"") {
            const std::wstring format = StringIn(module, UINT(PARENTS_TEXT_BASE + text), language);
            EXPECT_FALSE(format.empty()) << "text " << text << " in language " << language;
            return Filled(format, kNumbers, name);
        };
        // Each page's title on its label, and the longest in the words that name a page.
        std::wstring longestTitle;
        for (int page = 0; page < PAGE_COUNT; ++page) {
            const std::wstring title = StringIn(module, UINT(IDS_PAGE_TITLE + page), language);
            EXPECT_FALSE(title.empty()) << "title " << page << " in language " << language;
            HGDIOBJ words = SelectObject(dc, titleFont);
            ExpectFits(title, TitleWordsRect(page), DT_CENTER | DT_SINGLELINE, language);
            SelectObject(dc, words);
            if (title.size() > longestTitle.size()) longestTitle = title;
        }
        // The preview's words: each summary with the warning that can come with it.
        for (const std::wstring& preview :
             {words(TEXT_REGIONS) + L" " + words(TEXT_DONE_JOINED) + L" " +
                  words(TEXT_WARN_ONE_REGION),
              words(TEXT_TOO_MANY_REGIONS) + L" " + words(TEXT_WARN_ONE_REGION),
              words(TEXT_TOO_FEW_REGIONS)})
            ExpectFits(preview, STATUS_TEXT_RECT, DT_WORDBREAK, language);
        // What was done, or what to do next.
        for (const std::wstring& said :
             {words(TEXT_SAVED, kFolder + L"\\" + longestTitle + L" 2027-12-31 (2).png"),
              words(TEXT_SAVED_ALL, kFolder), words(TEXT_SAVED_SOME, kFolder),
              words(TEXT_PAGE_USED, longestTitle), words(TEXT_DRAWING_BACK, longestTitle),
              words(TEXT_BROUGHT_BACK, longestTitle), words(TEXT_NOTHING_KEPT),
              words(TEXT_CHOOSE_KEPT), words(TEXT_PRINTED, kPrinter)})
            ExpectFits(said, STATUS_TEXT_RECT, DT_WORDBREAK, language);
        ExpectFits(words(TEXT_GAP_SLIDER), SliderLabelRect(0), DT_CENTER | DT_WORDBREAK, language);
        ExpectFits(words(TEXT_MIN_REGION_SLIDER), SliderLabelRect(1), DT_CENTER | DT_WORDBREAK,
                   language);
        for (PARENTS_TEXT text : {TEXT_MISSING, TEXT_DAMAGED})
            ExpectFits(words(text), NoPageWordsRect(ThumbRect(0)), DT_CENTER | DT_WORDBREAK,
                       language);
        for (PARENTS_TEXT text : {TEXT_PAGE_MISSING, TEXT_PAGE_DAMAGED})
            ExpectFits(words(text), NoPageWordsRect(VIEW_RECT), DT_CENTER | DT_WORDBREAK, language);
        // A kept colouring's time in every month.
        std::wistringstream months(StringIn(module, PARENTS_TEXT_BASE + TEXT_MONTHS, language));
        for (std::wstring month; months >> month;)
            ExpectFits(Filled(StringIn(module, PARENTS_TEXT_BASE + TEXT_KEPT_TIME, language),
                              {28, 2027, 23, 59}, month),
                       KeptTimeRect(0), DT_CENTER | DT_WORDBREAK, language);
    }
}

} // namespace
