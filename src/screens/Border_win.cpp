// The frame is composed in a bitmap of its own first and then copied whole; its centre, which
// the page covers afterwards, is left undrawn.
#include "screens/Border_win.h"
#include "base/App_win.h"
#include "base/GdiOwners_win.h"
#include "base/Services_win.h"
#include "pages/ScreenLayout.h"

namespace {
// Fixed, as every assertion line is (see ReportAssertion).
constexpr unsigned ASSERT_LINE_DELETE_FRAME = 97;
} // namespace

void DrawBorder(HDC hdc) {
    constexpr int W = SCREEN_WIDTH, F = FRAME_WIDTH;
    constexpr SCREEN_RECT page = PAGE_RECT;
    HDC hdcCompose = CreateCompatibleDC(hdc);
    HBITMAP HBMSave = CreateCompatibleBitmap(hdc, SCREEN_WIDTH, SCREEN_HEIGHT);
    SelectObject(hdcCompose, HBMSave);
    {
        // The top and bottom bars are one 800x140 bitmap, the sides one 140x460 bitmap.
        MEMORY_DC source(hdc);
        source.Select(hbmTopBottomBorder);
        BitBlt(hdcCompose, 0, 0, W, F, source, 0, 0, SRCCOPY);
        BitBlt(hdcCompose, 0, page.bottom, W, F, source, 0, F, SRCCOPY);
        source.Select(hbmLeftRightBorder);
        BitBlt(hdcCompose, 0, page.top, F, page.Height(), source, 0, 0, SRCCOPY);
        BitBlt(hdcCompose, page.right, page.top, F, page.Height(), source, F, 0, SRCCOPY);
    }
    BitBlt(hdc, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, hdcCompose, 0, 0, SRCCOPY);
    DeleteDC(hdcCompose); // before HBMSave, which is selected into it
    if (!DeleteObject(HBMSave))
        ReportAssertion("DeleteObject ( HBMSave )", "Drawbrdr", ASSERT_LINE_DELETE_FRAME);
}
