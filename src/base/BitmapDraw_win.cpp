#include "base/BitmapDraw_win.h"
#include "base/App_win.h"
#include "base/GdiOwners_win.h"

HBITMAP LoadPicture(const char* name) {
    return static_cast<HBITMAP>(LoadImageA(hInst, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

namespace {
// Nothing is cached: the resource is loaded, copied whole to (x, y) at its own size and freed.
void CopyNamedBitmap(HDC hdc, const char* name, int x, int y) {
    GDI_BITMAP bitmap(LoadPicture(name));
    if (!bitmap) return;
    const SIZE size = bitmap.Size();
    MEMORY_DC source(hdc);
    source.Select(bitmap);
    BitBlt(hdc, x, y, size.cx, size.cy, source, 0, 0, SRCCOPY);
}
} // namespace

BOOL DrawNamedBitmap(HDC hdc, const char* name, int x, int y) {
    CopyNamedBitmap(hdc, name, x, y);
    return TRUE;
}

BOOL DrawButtonBitmap(const DRAWITEMSTRUCT* pDrawItem, const char* nameDown, const char* nameUp) {
    CopyNamedBitmap(pDrawItem->hDC, (pDrawItem->itemState & ODS_SELECTED) ? nameDown : nameUp, 0,
                    0);
    return FALSE;
}
