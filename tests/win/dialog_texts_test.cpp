// Every dialog text of every language fits its box: the about box is made as the program makes
// it, and each of its lines, as the string table holds it in each language, is measured with the
// font the program gave that line.
#include "base/App_win.h"
#include "resources/resource.h"
#include "screens/Dialogs_win.h"

#include <gtest/gtest.h>

#include <string>

#include "string_tables.h"

namespace {

struct AboutBox : ::testing::Test {
    void SetUp() override {
        hInst = GetModuleHandleA(nullptr);
        InitControlDefLists();
        hTemplate = BuildDialogTemplate(DLG_ABOUT);
        ASSERT_TRUE(hTemplate);
        hDlg = CreateDialogIndirectParamA(hInst, static_cast<LPCDLGTEMPLATEA>(hTemplate), nullptr,
                                          AboutDlgProc, 0);
        ASSERT_TRUE(hDlg);
    }
    void TearDown() override {
        DestroyWindow(hDlg);
        GlobalFree(hTemplate);
    }
    HGLOBAL hTemplate = nullptr;
    HWND hDlg = nullptr;
};

TEST_F(AboutBox, EveryLineFitsItsBoxInEveryLanguage) {
    HDC hdc = GetDC(hDlg);
    int measured = 0;
    for (const CONTROL_DEF* c = ControlDefLists[DLG_ABOUT]; c->windowClass; ++c) {
        // Its buttons show faces; their texts only give the Alt letters.
        if (!c->textId || std::u16string(c->windowClass) != u"STATIC") continue;
        HWND hLine = GetDlgItem(hDlg, c->id);
        ASSERT_TRUE(hLine) << c->id;
        RECT box;
        GetClientRect(hLine, &box);
        HGDIOBJ old =
            SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageW(hLine, WM_GETFONT, 0, 0)));
        for (LANGID language : StringTableLanguages(hInst)) {
            const std::wstring text = StringIn(hInst, c->textId, language);
            EXPECT_FALSE(text.empty()) << "string " << c->textId << " in language " << language;
            SIZE size;
            GetTextExtentPoint32W(hdc, text.c_str(), int(text.size()), &size);
            EXPECT_LE(size.cx, box.right) << "string " << c->textId << " in language " << language;
            EXPECT_LE(size.cy, box.bottom + 2) << "string " << c->textId << " in " << language;
            ++measured;
        }
        SelectObject(hdc, old);
    }
    ReleaseDC(hDlg, hdc);
    EXPECT_EQ(measured, 6 * 10) << "six translated lines, ten languages";
}

} // namespace
