// Every button's face, drawn by the main window: command buttons follow their pressed state, tabs
// and swatches show their lower (selected) picture while current or focused.
#include "base/BitmapDraw_win.h"
#include "base/CommandIds.h"
#include "base/GdiOwners_win.h"
#include "controls/Controls_win.h"

namespace {

// The lower half of a two-state face; a focused tab or swatch is the one just clicked.
int FaceRow(const DRAWITEMSTRUCT* pDrawItem, int idCurrent) {
    const bool selected =
        static_cast<int>(pDrawItem->CtlID) == idCurrent || (pDrawItem->itemState & ODS_FOCUS);
    return selected ? pDrawItem->rcItem.bottom : 0;
}

// The face a button would draw now, at its place on hdc: pressed and focused as it is.
void DrawFaceAt(HDC hdc, const BUTTON_SLOT& slot) {
    if (!slot.hWnd || !(GetWindowLongA(slot.hWnd, GWL_STYLE) & WS_VISIBLE)) return;
    const LRESULT state = SendMessageA(slot.hWnd, BM_GETSTATE, 0, 0);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(slot.nID);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState =
        ((state & BST_PUSHED) ? ODS_SELECTED : 0) | ((state & BST_FOCUS) ? ODS_FOCUS : 0);
    item.hwndItem = slot.hWnd;
    item.hDC = hdc;
    item.rcItem = {0, 0, slot.nWidth, slot.nHeight};
    POINT origin;
    SetViewportOrgEx(hdc, slot.x, slot.y, &origin);
    OnDrawItem(&item);
    SetViewportOrgEx(hdc, origin.x, origin.y, nullptr);
}

} // namespace

void DrawButtonFaces(HDC hdc) {
    for (const BUTTON_SLOT& slot : CommandButtons)
        DrawFaceAt(hdc, slot);
    for (const BUTTON_SLOT& slot : GroupTabs)
        DrawFaceAt(hdc, slot);
    for (const BUTTON_SLOT& slot : Swatches)
        DrawFaceAt(hdc, slot);
}

LRESULT OnDrawItem(const DRAWITEMSTRUCT* pDrawItem) {
    const int id = static_cast<int>(pDrawItem->CtlID);
    if (id == IDC_START) return DrawButtonBitmap(pDrawItem, "OKButtonDown", "OKButtonUp");

    MEMORY_DC faces(pDrawItem->hDC);
    int nRow = 0;
    if (id <= IDC_PAGEDOWN) {
        faces.Select((pDrawItem->itemState & ODS_SELECTED) ? hbmDown[id - IDC_QUIT]
                                                           : hbmUp[id - IDC_QUIT]);
    } else if (id < IDC_SWATCH0) {
        faces.Select(hbmGroup[id - IDC_GROUP0]);
        nRow = FaceRow(pDrawItem, idCurrentGroup);
    } else {
        faces.Select(hbmSwatch[nGroupBase + (id - IDC_SWATCH0)]);
        nRow = FaceRow(pDrawItem, idCurrentSwatch);
    }
    const RECT& rc = pDrawItem->rcItem;
    BitBlt(pDrawItem->hDC, rc.left, rc.top, rc.right, rc.bottom, faces, 0, nRow, SRCCOPY);
    return TRUE;
}
