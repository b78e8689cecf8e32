#include "screens/BitmapDraw.h"
#include "shell/App.h"

namespace {
// Loads the resource, copies it whole to (x, y) and frees the DC and then the bitmap.
void CopyNamedBitmap(HDC hdc, const char* name, int x, int y) {
    HBITMAP hbm = LoadBitmapA(hInst, name);
    if (!hbm) return;
    BITMAP bm = {};
    GetObjectA(hbm, sizeof bm, &bm);
    HDC hdcMem = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(hdcMem, hbm);
    BitBlt(hdc, x, y, bm.bmWidth, bm.bmHeight, hdcMem, 0, 0, SRCCOPY);
    SelectObject(hdcMem, old);
    DeleteDC(hdcMem);
    DeleteObject(hbm);
}
} // namespace

BOOL DrawNamedBitmap(HDC hdc, const char* name, int x, int y) {
    CopyNamedBitmap(hdc, name, x, y);
    return TRUE;
}

BOOL DrawButtonBitmap(const DRAWITEMSTRUCT* pDrawItem, const char* nameDown, const char* nameUp) {
    CopyNamedBitmap(pDrawItem->hDC, (pDrawItem->itemState & ODS_SELECTED) ? nameDown : nameUp, 0, 0);
    return FALSE;
}
