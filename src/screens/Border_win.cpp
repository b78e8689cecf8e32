// The frame is composed in a bitmap of its own first and then copied whole; its centre, which
// the page covers afterwards, is left undrawn.
#include "screens/Border.h"
#include "shell/App.h"
#include "shell/Services.h"

void DrawBorder(HDC hdc) {
    HDC hdcCompose = CreateCompatibleDC(hdc);
    HDC hdcSource = CreateCompatibleDC(hdc);
    HBITMAP HBMSave = CreateCompatibleBitmap(hdc, 800, 600);
    SelectObject(hdcCompose, HBMSave);

    SelectObject(hdcSource, hbmTopBottomBorder);
    BitBlt(hdcCompose, 0, 0, 800, 70, hdcSource, 0, 0, SRCCOPY);
    BitBlt(hdcCompose, 0, 530, 800, 70, hdcSource, 0, 70, SRCCOPY);
    SelectObject(hdcSource, hbmLeftRightBorder);
    BitBlt(hdcCompose, 0, 70, 70, 460, hdcSource, 0, 0, SRCCOPY);
    BitBlt(hdcCompose, 730, 70, 70, 460, hdcSource, 70, 0, SRCCOPY);

    BitBlt(hdc, 0, 0, 800, 600, hdcCompose, 0, 0, SRCCOPY);
    DeleteDC(hdcCompose); // before HBMSave, which is selected into it
    DeleteDC(hdcSource);
    if (!DeleteObject(HBMSave)) ReportAssertion("DeleteObject ( HBMSave )", "Drawbrdr", 97);
}
