// Creating the buttons and loading the faces they are drawn with. The windows come first; they
// draw themselves only once the message loop dispatches their paint messages.
#include "base/App_win.h"
#include "controls/Controls_win.h"
#include "resources/resource.h"

HBITMAP hbmUp[6], hbmDown[6], hbmGroup[GROUP_COUNT], hbmSwatch[GROUP_COUNT * SWATCH_COUNT];

namespace {

void CreateButton(HWND hwndParent, BUTTON_SLOT& slot) {
    slot.hWnd =
        CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, slot.x, slot.y,
                        slot.nWidth, slot.nHeight, hwndParent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(slot.nID)), hInst, nullptr);
}

// A face stays as the resource stores it, a device-independent bitmap, so loading needs no
// conversion to the display's format: the 236 faces load in a tenth of the time.
HBITMAP LoadFace(const char* name) {
    return static_cast<HBITMAP>(LoadImageA(hInst, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

void CreateGroupTabs(HWND hwndParent) {
    for (BUTTON_SLOT& slot : GroupTabs)
        CreateButton(hwndParent, slot);
    for (int g = 0; g < GROUP_COUNT; ++g)
        hbmGroup[g] = LoadFace(MAKEINTRESOURCEA(IDB_GROUP_FIRST + g));
}

void CreateSwatches(HWND hwndParent) {
    for (BUTTON_SLOT& slot : Swatches)
        CreateButton(hwndParent, slot);
    for (int k = 0; k < GROUP_COUNT * SWATCH_COUNT; ++k)
        hbmSwatch[k] = LoadFace(MAKEINTRESOURCEA(IDB_SWATCH_FIRST + k));
}

template <size_t N> void DeleteBitmaps(HBITMAP (&table)[N]) {
    for (HBITMAP& hbm : table) {
        if (hbm) DeleteObject(hbm);
        hbm = nullptr;
    }
}

} // namespace

LRESULT CreateStartButton(HWND hwndParent) {
    CreateButton(hwndParent, CommandButtons[0]);
    return 0;
}

void DestroyStartButton() {
    if (!CommandButtons[0].hWnd) return;
    DestroyWindow(CommandButtons[0].hWnd);
    CommandButtons[0].hWnd = nullptr;
}

LRESULT CreateControls(HWND hwndParent) {
    // Nothing is drawn while the 42 windows come up: with redraw off, the screen keeps what it
    // shows until the colouring screen is painted whole, its buttons' faces included.
    SendMessageA(hwndParent, WM_SETREDRAW, FALSE, 0);
    for (int slot = 1; slot < COMMAND_SLOTS; ++slot)
        CreateButton(hwndParent, CommandButtons[slot]);
    for (int i = 0; i < COMMAND_SLOTS - 1; ++i) {
        hbmUp[i] = LoadFace(CommandFaceNames[i][0]);
        hbmDown[i] = LoadFace(CommandFaceNames[i][1]);
    }
    CreateGroupTabs(hwndParent);
    CreateSwatches(hwndParent);
    SendMessageA(hwndParent, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(hwndParent, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return 0;
}

void DeleteControlBitmaps() {
    DeleteBitmaps(hbmUp);
    DeleteBitmaps(hbmDown);
    DeleteBitmaps(hbmSwatch);
    DeleteBitmaps(hbmGroup);
}
