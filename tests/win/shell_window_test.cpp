// The main window's procedure under Wine: what it drops while a dialog is up, and a close asked
// for in the middle of a fill.
#include "base/App_win.h"
#include "base/CommandIds.h"
#include "controls/ColorSelection.h"
#include "hidden_main_window.h"
#include "pages/PageStore.h"
#include "shell/MainWindow_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int FILL = 7;

// The hidden main window (so that no paint runs) on the colouring screen, with a page of paper.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenHiddenMainWindow(FILL);
        if (HasFatalFailure()) return;
        std::memset(PageStore.lpDib, COLOR_PAPER, PAGE_PIXEL_BYTES);
        hCursorCurrent = hCursorArrow;
    }
    void TearDown() override {
        bModalActive = 0;
        ChooseGroup(IDC_GROUP0 + 1);
        ChooseSwatch(IDC_SWATCH0);
        CloseHiddenMainWindow();
    }

    static int Filled() {
        return static_cast<int>(
            std::count(PageStore.lpDib, PageStore.lpDib + PAGE_PIXEL_BYTES, FILL));
    }
    static bool Waiting(UINT message) {
        MSG msg;
        return PeekMessageA(&msg, hWndMain, message, message, PM_REMOVE) != 0;
    }
};

} // namespace

TEST_F(MainWindowTest, WhileADialogIsUpCommandsCharactersMovesAndClicksDoNothing) {
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        {"group tab", WM_COMMAND, IDC_GROUP0 + 3, 0},
        {"swatch", WM_COMMAND, IDC_SWATCH0 + 5, 0},
        {"Clear key", WM_CHAR, 'c', 0},
        {"move over the page", WM_MOUSEMOVE, 0, MAKELPARAM(100, 200)},
        {"click on the page", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 200)},
    };
    bModalActive = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessageA(hWndMain, c.message, c.wParam, c.lParam), 0) << c.what;
        EXPECT_EQ(idCurrentGroup, IDC_GROUP0 + 1) << c.what;
        EXPECT_EQ(idCurrentSwatch, IDC_SWATCH0) << c.what;
        EXPECT_EQ(nCurrentColor, FILL) << c.what;
        EXPECT_FALSE(Waiting(WM_COMMAND)) << c.what << ": no shortcut was pressed";
        EXPECT_EQ(hCursorCurrent, hCursorArrow) << c.what;
        EXPECT_EQ(Filled(), 0) << c.what;
    }

    // Once the dialog has gone, the same messages act.
    bModalActive = 0;
    SendMessageA(hWndMain, WM_COMMAND, IDC_GROUP0 + 3, 0);
    EXPECT_EQ(nCurrentColor, 28 * 3 + 1);
    SendMessageA(hWndMain, WM_MOUSEMOVE, 0, MAKELPARAM(100, 200));
    EXPECT_EQ(hCursorCurrent, hCursorEdit);
}

TEST_F(MainWindowTest, ACloseDuringAFillWaitsForTheFillAndComesBackWithTheTimer) {
    // Waiting before the fill starts, so the fill's own message pump takes it.
    PostMessageA(hWndMain, WM_CLOSE, 0, 0);
    SendMessageA(hWndMain, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 200));

    ASSERT_TRUE(IsWindow(hWndMain)) << "closed while the fill ran";
    ASSERT_NE(PageStore.lpDib, nullptr);
    EXPECT_EQ(Filled(), static_cast<int>(PAGE_PIXEL_BYTES));
    EXPECT_FALSE(Waiting(WM_CLOSE));

    SendMessageA(hWndMain, WM_TIMER, MAIN_TIMER_ID, 0);
    EXPECT_TRUE(Waiting(WM_CLOSE)) << "the close comes back once the fill is over";
    SendMessageA(hWndMain, WM_TIMER, MAIN_TIMER_ID, 0);
    EXPECT_FALSE(Waiting(WM_CLOSE)) << "and only once";
}
