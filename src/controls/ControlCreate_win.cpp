// Creating the buttons and loading the faces they are drawn with. The colouring screen's buttons
// and faces are made while the intro shows, the buttons hidden, and shown when the intro is left;
// they draw themselves only once the message loop dispatches their paint messages.
#include "base/App_win.h"
#include "base/BitmapDraw_win.h"
#include "controls/Controls_win.h"
#include "resources/resource.h"

HBITMAP hbmUp[6], hbmDown[6], hbmGroup[GROUP_COUNT], hbmSwatch[GROUP_COUNT * SWATCH_COUNT];

namespace {

// A button not made yet, shown at once or hidden.
void CreateButton(HWND hwndParent, BUTTON_SLOT& slot, DWORD dwVisible) {
    if (slot.hWnd) return;
    slot.hWnd =
        CreateWindowExA(0, "button", "", WS_CHILD | dwVisible | BS_OWNERDRAW, slot.x, slot.y,
                        slot.nWidth, slot.nHeight, hwndParent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(slot.nID)), hInst, nullptr);
}

template <class ACTION> void ForEachColouringButton(ACTION action) {
    for (int slot = 1; slot < COMMAND_SLOTS; ++slot)
        action(CommandButtons[slot]);
    for (BUTTON_SLOT& slot : GroupTabs)
        action(slot);
    for (BUTTON_SLOT& slot : Swatches)
        action(slot);
}

// The 236 faces load in a tenth of the time as they are stored (LoadPicture).
void LoadFaceOnce(HBITMAP& hbm, const char* name) {
    if (!hbm) hbm = LoadPicture(name);
}

template <size_t N> void DeleteBitmaps(HBITMAP (&table)[N]) {
    for (HBITMAP& hbm : table) {
        if (hbm) DeleteObject(hbm);
        hbm = nullptr;
    }
}

} // namespace

LRESULT CreateStartButton(HWND hwndParent) {
    CreateButton(hwndParent, CommandButtons[0], WS_VISIBLE);
    return 0;
}

void DestroyStartButton() {
    if (!CommandButtons[0].hWnd) return;
    DestroyWindow(CommandButtons[0].hWnd);
    CommandButtons[0].hWnd = nullptr;
}

void PrepareControls(HWND hwndParent) {
    ForEachColouringButton([&](BUTTON_SLOT& slot) { CreateButton(hwndParent, slot, 0); });
    for (int i = 0; i < COMMAND_SLOTS - 1; ++i) {
        LoadFaceOnce(hbmUp[i], CommandFaceNames[i][0]);
        LoadFaceOnce(hbmDown[i], CommandFaceNames[i][1]);
    }
    for (int g = 0; g < GROUP_COUNT; ++g)
        LoadFaceOnce(hbmGroup[g], MAKEINTRESOURCEA(IDB_GROUP_FIRST + g));
    for (int k = 0; k < GROUP_COUNT * SWATCH_COUNT; ++k)
        LoadFaceOnce(hbmSwatch[k], MAKEINTRESOURCEA(IDB_SWATCH_FIRST + k));
}

LRESULT CreateControls(HWND hwndParent) {
    // Nothing is drawn while the start button goes and the 42 windows show: with redraw off, the
    // screen keeps what it shows until the colouring screen is painted whole, its buttons' faces
    // included, in one paint.
    SendMessageA(hwndParent, WM_SETREDRAW, FALSE, 0);
    DestroyStartButton();
    PrepareControls(hwndParent); // done while the intro showed, unless the start came first
    ForEachColouringButton([](BUTTON_SLOT& slot) { ShowWindow(slot.hWnd, SW_SHOWNA); });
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
