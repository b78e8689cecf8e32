// Clicks and Clear on the real main window under Wine: the fill and the wipe reach the page, and
// input that arrives while they run has no effect once they end.
#include "base/App_win.h"
#include "base/CommandIds.h"
#include "colouring/PagePixels.h"
#include "controls/ColorSelection.h"
#include "hidden_main_window.h"
#include "pages/PageStore.h"
#include "shell/InputRules.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int FILL = 7, PAINTED = 9;

// The main window, hidden so that no paint runs, on a page split by a three-pixel outline at
// x = 300..302: left of it region A, right of it region B.
class ColouringWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenHiddenMainWindow(FILL);
        if (HasFatalFailure()) return;
        for (int y = 0; y < PAGE_HEIGHT; ++y)
            for (int x = 0; x < PAGE_WIDTH; ++x)
                Page().At(x, y) = x >= 300 && x < 303 ? COLOR_OUTLINE : COLOR_PAPER;
        PageStore.bmfPage.SetBlankFlag(1);
        Pump();
    }
    void TearDown() override { CloseHiddenMainWindow(); }

    static PAGE_PIXELS Page() { return {PageStore.lpDib, PAGE_WIDTH, PAGE_HEIGHT}; }
    static void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    static LPARAM At(int x, int y) { return MAKELPARAM(x, y); }
    // How many pixels of the region x0..x1 have colour c.
    static int Count(int x0, int x1, int c) {
        int n = 0;
        for (int y = 0; y < PAGE_HEIGHT; ++y)
            for (int x = x0; x <= x1; ++x)
                n += Page().At(x, y) == c;
        return n;
    }
};

TEST_F(ColouringWindowTest, AClickFillsItsRegionAndClicksAndClearGivenDuringTheFillDoNothing) {
    // On the outline and off the page: nothing at all happens.
    hCursorCurrent = hCursorArrow;
    for (LPARAM point : {At(371, 200), At(69, 200), At(730, 200), At(200, 530)})
        SendMessageA(hWndMain, WM_LBUTTONDOWN, MK_LBUTTON, point);
    EXPECT_EQ(Count(0, 659, COLOR_PAPER), PAGE_PIXEL_BYTES - 3 * PAGE_HEIGHT);
    EXPECT_EQ(PageStore.bmfPage.BlankFlag(), 1);
    EXPECT_EQ(hCursorCurrent, hCursorArrow);

    // Waiting before the fill starts, so the fill's own message pump takes them. The page is
    // not blank, so a Clear that got through would wipe, and the wipe's mask would show it.
    PageStore.bmfPage.SetBlankFlag(0);
    std::memset(PageStore.lpDibClear, 1, PAGE_PIXEL_BYTES);
    PostMessageA(hWndMain, WM_LBUTTONDOWN, MK_LBUTTON, At(600, 300));
    PostMessageA(hWndMain, WM_COMMAND, IDC_CLEAR, 0);
    SendMessageA(hWndMain, WM_LBUTTONDOWN, MK_LBUTTON, At(100, 200));

    EXPECT_EQ(Count(0, 299, FILL), 300 * PAGE_HEIGHT);
    EXPECT_EQ(Count(300, 302, COLOR_OUTLINE), 3 * PAGE_HEIGHT);
    EXPECT_EQ(PageStore.bmfPage.BlankFlag(), 0) << "a filled page is no longer blank";
    EXPECT_EQ(bLongOperation, 0);
    EXPECT_TRUE(IsWindowEnabled(hWndMain));
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, hWndMain, WM_COMMAND, WM_COMMAND, PM_NOREMOVE))
        << "the Clear was taken during the fill";
    EXPECT_EQ(std::count(PageStore.lpDibClear, PageStore.lpDibClear + PAGE_PIXEL_BYTES, 1),
              static_cast<std::ptrdiff_t>(PAGE_PIXEL_BYTES))
        << "the Clear taken during the fill did not wipe";
    ASSERT_TRUE(PeekMessageA(&msg, hWndMain, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE))
        << "a mouse move lets the window choose its cursor again";
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(msg.lParam, At(pt.x, pt.y));

    Pump();
    EXPECT_EQ(Count(303, 659, COLOR_PAPER), 357 * PAGE_HEIGHT) << "the click during the fill";
    EXPECT_EQ(Count(0, 299, FILL), 300 * PAGE_HEIGHT) << "the Clear during the fill";
    EXPECT_EQ(hCursorCurrent, IsOverPage(pt.x, pt.y) ? hCursorEdit : hCursorArrow);
}

TEST_F(ColouringWindowTest, ClearWipesToPaperOnceAndDoesNothingOnABlankPage) {
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x)
            if (Page().At(x, y) != COLOR_OUTLINE) Page().At(x, y) = PAINTED;
    PageStore.bmfPage.SetBlankFlag(0);
    SendMessageA(hWndMain, WM_COMMAND, IDC_CLEAR, 0);
    EXPECT_EQ(Count(0, 659, COLOR_PAPER), PAGE_PIXEL_BYTES - 3 * PAGE_HEIGHT);
    EXPECT_EQ(Count(300, 302, COLOR_OUTLINE), 3 * PAGE_HEIGHT);
    EXPECT_EQ(PageStore.bmfPage.BlankFlag(), 1);
    Pump();

    Page().At(10, 10) = PAINTED;
    hCursorCurrent = hCursorArrow;
    SendMessageA(hWndMain, WM_COMMAND, IDC_CLEAR, 0);
    EXPECT_EQ(Page().At(10, 10), PAINTED) << "a blank page is not wiped again";
    EXPECT_EQ(hCursorCurrent, hCursorArrow);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, hWndMain, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE));
}

} // namespace
