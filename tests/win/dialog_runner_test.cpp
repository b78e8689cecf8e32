#include "base/App_win.h"
#include "screens/Dialogs_win.h"
#include "screens/Fonts_win.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// What the dialog under test looked like, seen from a timer that runs inside its modal loop.
struct Seen {
    RECT rect = {};
    int modalWhileUp = -1;
    bool survivedEscape = false;
};

Seen seen;
int ticks = 0;

BOOL CALLBACK TakeVisibleDialog(HWND hwnd, LPARAM lParam) {
    char cls[16] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (!IsWindowVisible(hwnd) || lstrcmpA(cls, "#32770") != 0) return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
}

HWND FindDialog() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeVisibleDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

// First tick: look, then press Escape. A later tick that still finds the dialog clicks its OK.
void CALLBACK Step(HWND, UINT, UINT_PTR, DWORD) {
    HWND hDlg = FindDialog();
    if (!hDlg) return;
    if (ticks++ == 0) {
        GetWindowRect(hDlg, &seen.rect);
        seen.modalWhileUp = bModalActive;
        PostMessageA(hDlg, WM_KEYDOWN, VK_ESCAPE, 0);
        return;
    }
    seen.survivedEscape = true;
    SendDlgItemMessageA(hDlg, IDOK, BM_CLICK, 0, 0);
}

// The font each control of the dialog under test had when it first showed, by id.
std::map<int, HFONT> fontsSeen;

BOOL CALLBACK TakeControlFont(HWND hwnd, LPARAM) {
    fontsSeen[GetDlgCtrlID(hwnd)] = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
    return TRUE;
}

void CALLBACK LookAtFontsThenOk(HWND, UINT, UINT_PTR, DWORD) {
    HWND hDlg = FindDialog();
    if (!hDlg) return;
    EnumChildWindows(hDlg, TakeControlFont, 0);
    SendDlgItemMessageA(hDlg, IDOK, BM_CLICK, 0, 0);
}

struct DialogRunner : ::testing::Test {
    HWND hwndOwner = nullptr;
    void SetUp() override {
        hInst = GetModuleHandleA(nullptr);
        InitControlDefLists();
        hwndOwner = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                    nullptr, hInst, nullptr);
    }
    void TearDown() override { DestroyWindow(hwndOwner); }
};

} // namespace

TEST_F(DialogRunner, DialogsAreCentredAtTheirSizesAndEscapeClosesAllButTheEnding) {
    // The ending screen covers the book whole, also with base units that do not divide its table
    // size (Wine's 9 across, which would make it a pixel short).
    const LONG units = GetDialogBaseUnits();
    RecordProperty("DialogBaseUnits",
                   std::to_string(LOWORD(units)) + "x" + std::to_string(HIWORD(units)));
    struct Case {
        int index;
        DLGPROC proc;
        RECT rect; // on a book at the screen's corner
        bool closesOnEscape;
        int modalWhileUp; // the options and ending dialogs hold bModalActive while up
        int modalBefore;  // set when the about and printing-options dialogs open over the options
    } cases[] = {
        {DLG_OPTIONS, OptionsDlgProc, {220, 120, 580, 480}, true, 1, 0},
        {DLG_ABOUT, AboutDlgProc, {220, 120, 580, 480}, true, 0, 0},
        {DLG_PRINTOPTIONS, PrintOptionsDlgProc, {220, 120, 580, 480}, true, 0, 0},
        {DLG_ENDING, EndingDlgProc, {0, 0, 800, 600}, false, 1, 0},
        // Over the options dialog the two children leave its flag set when they close.
        {DLG_ABOUT, AboutDlgProc, {220, 120, 580, 480}, true, 1, 1},
        {DLG_PRINTOPTIONS, PrintOptionsDlgProc, {220, 120, 580, 480}, true, 1, 1},
    };
    // Without a main window the book is taken to fill the screen; a book moved to the middle of a
    // bigger screen takes its dialogs along.
    const POINT books[] = {{0, 0}, {560, 240}};
    for (const POINT book : books) {
        HWND hwndBook = nullptr;
        if (book.x || book.y)
            hwndBook = CreateWindowExA(0, "STATIC", "", WS_POPUP, book.x, book.y, 800, 600, nullptr,
                                       nullptr, hInst, nullptr);
        hWndMain = hwndBook;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "dialog " << c.index << ", book at " << book.x << ","
                                            << book.y << ", bModalActive " << c.modalBefore);
            seen = Seen{};
            ticks = 0;
            bModalActive = c.modalBefore;
            const UINT_PTR timer = SetTimer(nullptr, 0, 100, Step);
            const INT_PTR result = RunDialog(hwndOwner, c.index, c.proc, 0);
            KillTimer(nullptr, timer);
            EXPECT_EQ(seen.rect.left, book.x + c.rect.left);
            EXPECT_EQ(seen.rect.top, book.y + c.rect.top);
            EXPECT_EQ(seen.rect.right, book.x + c.rect.right);
            EXPECT_EQ(seen.rect.bottom, book.y + c.rect.bottom);
            EXPECT_EQ(seen.modalWhileUp, c.modalWhileUp);
            EXPECT_EQ(bModalActive, c.modalBefore) << "as before the dialog opened";
            EXPECT_EQ(result, c.closesOnEscape ? IDCANCEL : IDOK);
            EXPECT_EQ(seen.survivedEscape, !c.closesOnEscape);
        }
        hWndMain = nullptr;
        if (hwndBook) DestroyWindow(hwndBook);
    }
}

TEST_F(DialogRunner, EachControlGetsTheFontOfItsLine) {
    const HFONT bold10 = fontsArialBold.Font(FONT_10PT), bold12 = fontsArialBold.Font(FONT_12PT);
    const HFONT plain8 = fontsArial.Font(FONT_8PT), plain10 = fontsArial.Font(FONT_10PT);
    const HFONT ours[] = {bold10, bold12, plain8, plain10};
    for (HFONT font : ours)
        ASSERT_NE(font, nullptr);
    const HFONT keepsSystemFont = nullptr; // none of the four: the control keeps its own font
    struct Case {
        int index;
        DLGPROC proc;
        std::map<int, HFONT> fonts;
    } cases[] = {
        {DLG_OPTIONS, OptionsDlgProc, {{1, bold10}, {110, bold10}, {111, bold10}}},
        {DLG_PRINTOPTIONS,
         PrintOptionsDlgProc,
         {{112, bold10}, {113, bold10}, {114, bold10}, {1, bold10}}},
        {DLG_ABOUT,
         AboutDlgProc,
         {{2500, keepsSystemFont},
          {2501, bold10},
          {2502, plain8},
          {2503, plain8},
          {2506, plain10},
          {2507, plain10},
          {2510, plain8},
          {2509, bold12},
          {1, keepsSystemFont}}},
        {DLG_ENDING, EndingDlgProc, {{1, bold10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << c.index);
        fontsSeen.clear();
        const UINT_PTR timer = SetTimer(nullptr, 0, 100, LookAtFontsThenOk);
        RunDialog(hwndOwner, c.index, c.proc, 0);
        KillTimer(nullptr, timer);
        ASSERT_EQ(fontsSeen.size(), c.fonts.size());
        for (const auto& [id, want] : c.fonts) {
            ASSERT_EQ(fontsSeen.count(id), 1u) << "control " << id;
            if (want)
                EXPECT_EQ(fontsSeen[id], want) << "control " << id;
            else
                for (HFONT font : ours)
                    EXPECT_NE(fontsSeen[id], font) << "control " << id;
        }
    }
    bModalActive = 0;
}
