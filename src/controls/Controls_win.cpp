// Placeholder controls: the start button only, drawn as a plain rectangle.
#include "controls/Controls.h"
#include "shell/App.h"
#include "shell/CommandIds.h"

BUTTON_SLOT CommandButtons[7] = {
    {nullptr, IDC_START, 344, 420, 96, 46},  {nullptr, IDC_QUIT, 12, 12, 96, 45},
    {nullptr, IDC_PRINT, 318, 12, 79, 45},   {nullptr, IDC_CLEAR, 403, 12, 79, 45},
    {nullptr, IDC_INFO, 692, 12, 96, 45},    {nullptr, IDC_PAGEUP, 267, 543, 53, 45},
    {nullptr, IDC_PAGEDOWN, 480, 543, 53, 45},
};

// For a child window the menu argument carries the control id, which Windows hands back in the
// button's command and draw messages.
static HWND CreateButton(HWND hwndParent, const BUTTON_SLOT& slot) {
    return CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, slot.x, slot.y,
                           slot.nWidth, slot.nHeight, hwndParent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(slot.nID)), hInst, nullptr);
}

LRESULT CreateStartButton(HWND hwndParent) {
    CommandButtons[0].hWnd = CreateButton(hwndParent, CommandButtons[0]);
    return 0;
}

// Clearing the handle lets a second call pass without destroying anything.
void DestroyStartButton() {
    if (CommandButtons[0].hWnd) {
        DestroyWindow(CommandButtons[0].hWnd);
        CommandButtons[0].hWnd = nullptr;
    }
}

LRESULT CreateControls(HWND hwndParent) {
    for (int slot = 1; slot <= 6; ++slot)
        CommandButtons[slot].hWnd = CreateButton(hwndParent, CommandButtons[slot]);
    // FALSE leaves the background unerased when the parent repaints.
    InvalidateRect(hwndParent, nullptr, FALSE);
    return 0;
}

// Empty because OnDrawItem paints with stock brushes, which need no deleting.
void DeleteControlBitmaps() {}

// A button is grey while held down and white otherwise; Windows asks for a new drawing when that
// state changes.
LRESULT OnDrawItem(const DRAWITEMSTRUCT* pDrawItem) {
    FillRect(pDrawItem->hDC, &pDrawItem->rcItem,
             static_cast<HBRUSH>(GetStockObject(pDrawItem->itemState & ODS_SELECTED ? GRAY_BRUSH
                                                                                     : WHITE_BRUSH)));
    // TRUE tells Windows the draw message was handled.
    return TRUE;
}

LRESULT SelectGroup(int) { return 0; }
LRESULT SelectSwatch(int) { return 0; }
