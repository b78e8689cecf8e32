// Building a dialog's template from its tables, running it, and placing it on the screen.
#include "base/App_win.h"
#include "base/LongOperation_win.h"
#include "base/Services_win.h"
#include "pages/ScreenLayout.h"
#include "resources/resource.h"
#include "screens/Dialogs_win.h"
#include "screens/Fonts_win.h"

#include <optional>
#include <string>
#include <vector>

HGLOBAL BuildDialogTemplate(int index) {
    const LONG units = GetDialogBaseUnits();
    const unsigned baseX = LOWORD(units), baseY = HIWORD(units);
    HGLOBAL hBlock = GlobalAlloc(GMEM_ZEROINIT, DIALOG_TEMPLATE_BYTES); // fixed: handle is address
    if (!hBlock) return nullptr;
    // The controls with their words from the string table, in the user's language.
    std::vector<CONTROL_DEF> controls;
    std::vector<std::wstring> texts;
    for (const CONTROL_DEF* c = ControlDefLists[index];; ++c) {
        controls.push_back(*c);
        if (!c->windowClass) break;
    }
    texts.reserve(controls.size());
    for (CONTROL_DEF& control : controls) {
        if (!control.textId) continue;
        const wchar_t* text = nullptr;
        const int length = LoadStringW(hInst, control.textId, reinterpret_cast<LPWSTR>(&text), 0);
        texts.emplace_back(text, length > 0 ? size_t(length) : 0);
        control.text = reinterpret_cast<const char16_t*>(texts.back().c_str());
    }
    WriteDialogTemplate(static_cast<uint8_t*>(hBlock), DialogDefs[index], controls.data(), baseX,
                        baseY);
    return hBlock;
}

INT_PTR RunDialog(HWND hWndParent, int index, DLGPROC dlgProc, LPARAM lParam) {
    // The options and the ending dialog keep page input out while they are up; the about and
    // printing-options dialogs open over the options dialog, which holds the flag for them.
    std::optional<MODAL_SCOPE> modal;
    if (index == DLG_OPTIONS || index == DLG_ENDING) modal.emplace();
    HGLOBAL hTemplate = BuildDialogTemplate(index);
    if (!hTemplate) {
        MessageBoxW(hWndParent, LoadResString(IDS_DIALOGMEMORY, 0), LoadResString(IDS_APPNAME, 1),
                    MB_OK);
        return 0;
    }
    const INT_PTR result = DialogBoxIndirectParamA(hInst, static_cast<LPCDLGTEMPLATEA>(hTemplate),
                                                   hWndParent, dlgProc, lParam);
    GlobalFree(hTemplate);
    return result;
}

void CenterDialog(HWND hDlg, int index, int dy) {
    // Over the middle of the book, wherever the book sits on the screen.
    RECT rc, book;
    GetWindowRect(hDlg, &rc);
    if (!GetWindowRect(hWndMain, &book)) book = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    MoveWindow(hDlg, book.left + (SCREEN_WIDTH - w) / 2, book.top + (SCREEN_HEIGHT - h) / 2 + dy, w,
               h, FALSE);
    if (index < 0) return;
    const WPARAM font = reinterpret_cast<WPARAM>(fontsArialBold.Font(FONT_10PT));
    for (const CONTROL_DEF* c = ControlDefLists[index]; c->windowClass; ++c)
        SendDlgItemMessageA(hDlg, c->id, WM_SETFONT, font, FALSE);
}
