// Building a dialog's template from its tables, running it, and placing it on the screen.
#include "screens/Dialogs.h"
#include "screens/Fonts.h"
#include "shell/App.h"
#include "shell/Services.h"
#include "../resources/resource.h"

HGLOBAL BuildDialogTemplate(int index) {
    const LONG units = GetDialogBaseUnits();
    const unsigned baseX = LOWORD(units), baseY = HIWORD(units);
    HGLOBAL hBlock = GlobalAlloc(GMEM_ZEROINIT, DIALOG_TEMPLATE_BYTES); // fixed: handle is address
    if (!hBlock) return nullptr;
    WriteDialogTemplate(static_cast<uint8_t*>(hBlock), DialogDefs[index], ControlDefLists[index],
                        baseX, baseY);
    return hBlock;
}

INT_PTR RunDialog(HWND hWndParent, int index, DLGPROC dlgProc, LPARAM lParam) {
    HGLOBAL hTemplate = BuildDialogTemplate(index);
    if (!hTemplate) {
        MessageBoxA(hWndParent, "Insufficient memory.", LoadResString(IDS_APPNAME, 1), MB_OK);
        return 0;
    }
    const INT_PTR result = DialogBoxIndirectParamA(hInst, static_cast<LPCDLGTEMPLATEA>(hTemplate),
                                                   hWndParent, dlgProc, lParam);
    GlobalFree(hTemplate);
    return result;
}

void CenterDialog(HWND hDlg, int index, int dy) {
    RECT rc;
    GetWindowRect(hDlg, &rc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    MoveWindow(hDlg, (800 - w) / 2, (600 - h) / 2 + dy, w, h, FALSE);
    if (index < 0) return;
    const WPARAM font = reinterpret_cast<WPARAM>(fontsArialBold.Font(FONT_10PT));
    for (const CONTROL_DEF* c = ControlDefLists[index]; c->windowClass; ++c)
        SendDlgItemMessageA(hDlg, c->id, WM_SETFONT, font, FALSE);
}
