// The main window's procedure: the screen states, the commands, the keyboard and the cursor.
#include "base/App_win.h"
#include "base/CommandIds.h"
#include "base/LongOperation_win.h"
#include "base/Services_win.h"
#include "base/WindowInput_win.h"
#include "colouring/Colouring_win.h"
#include "colouring/UndoHistory.h"
#include "controls/ControlLayout.h"
#include "controls/Controls_win.h"
#include "music/MidiManager.h"
#include "pages/BookPages_win.h"
#include "pages/PageStore.h"
#include "print/PrintJob_win.h"
#include "screens/Dialogs_win.h"
#include "screens/IntroScreen_win.h"
#include "screens/ScreenPaint_win.h"
#include "shell/InputRules.h"
#include "shell/MainWindow_win.h"

namespace {

// Every way out (Quit, the window's close box, Alt+F4, the session ending) saves the page as it is
// at that moment, once the colouring screen has one. No earlier save counts, but for Quit's own
// (see bClosingAfterQuit): the session may go on after its end was announced, and the child may
// colour on.
void SavePageOnClose() {
    if (nScreenState != SCREEN_COLOURING || !PageStore.lpDib) return;
    SavePage(PageFileNames[nCurrentPage]);
}

// Set by Quit, which has saved the page just before posting its close, and used up by that close,
// so that the page is not written twice in a row.
int bClosingAfterQuit = 0;

// A close asked for while a fill, a wipe or a print job runs waits for it to end: closing at once
// would free the page buffers that the job, further down this stack, still works on. The window
// timer then brings the close back.
int bCloseDeferred = 0;

LRESULT OnClose(HWND hwnd) {
    if (bLongOperation) {
        bCloseDeferred = 1;
        return 0;
    }
    if (!bClosingAfterQuit) SavePageOnClose();
    bClosingAfterQuit = 0;
    RunDialog(hwnd, DLG_ENDING, EndingDlgProc, 0);
    DestroyWindow(hwnd);
    return 0;
}

LRESULT OnTimer(HWND hwnd, WPARAM idTimer) {
    if (idTimer == START_UP_TIMER_ID) return FinishStartUp(hwnd);
    if (bCloseDeferred && !bLongOperation) {
        bCloseDeferred = 0;
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
    }
    return 0;
}

// The messages of pages that cannot be loaded run message loops, in which a paint of the colouring
// screen would otherwise let a page key turn the page inside this search.
int SearchFirstPage() {
    LONG_OPERATION_FLAG search;
    return LoadFirstPage();
}

// The intro stays on the screen, as it is, until the colouring screen is painted whole: the first
// page is looked for first, its messages shown over the intro, then the buttons come up. The
// start button's released face is on the display before that work begins.
LRESULT LeaveIntro(HWND hwnd) {
    ShowDrawingNow();
    LoadColouringScreenBitmaps(); // done while the intro showed, unless the start came first
    OnStartCommand(hwnd);
    if (!SearchFirstPage()) {
        OnDestroy(hWndMain);
        return 0;
    }
    nScreenState = SCREEN_COLOURING;
    PostMessageA(hWndMain, WM_MAKECONTROLS, 0, 0);
    hCursorCurrent = hCursorEdit;
    SetCursor(hCursorCurrent);
    return 0;
}

void RunShortcut(const SHORTCUT& shortcut, HWND hwnd) {
    FlashButton(CommandButtons[shortcut.nSlot].hWnd, shortcut.nCommand, hwnd, shortcut.bExtraWait);
}

LRESULT OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (nScreenState == SCREEN_COLOURING) PaintPageScreen(hwnd, hdc);
    if (nScreenState == SCREEN_INTRO_PENDING) {
        nScreenState = SCREEN_INTRO_SHOWN;
        PostMessageA(hWndMain, WM_MAKESTARTBUTTON, 0, 0);
        // A timer's message comes only once no other message waits: after the start button has
        // come up and drawn itself.
        SetTimer(hwnd, START_UP_TIMER_ID, USER_TIMER_MINIMUM, nullptr);
    }
    if (nScreenState != SCREEN_COLOURING) PaintIntroScreen(hdc);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id >= IDC_GROUP0 && id < IDC_GROUP0 + GROUP_COUNT) return SelectGroup(id);
    if (id >= IDC_SWATCH0 && id < IDC_SWATCH0 + SWATCH_COUNT) return SelectSwatch(id);
    switch (id) {
    case IDC_QUIT:
        MidiManager.CloseMusic();
        SavePage(PageFileNames[nCurrentPage]);
        bClosingAfterQuit = 1;
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case IDC_PRINT:
        PrintPage(hwnd);
        SetFocus(hwnd);
        return 1;
    case IDC_CLEAR:
        return OnClearCommand(hwnd);
    case IDC_INFO:
        RunDialog(hwnd, DLG_OPTIONS, OptionsDlgProc, 0);
        SetFocus(hwnd);
        return 1;
    case IDC_PAGEUP:
        PageUndo.Forget(); // the steps belong to the page left behind
        if (!PrevPage(hwnd)) OnDestroy(hWndMain);
        return 0;
    case IDC_PAGEDOWN:
        PageUndo.Forget();
        if (!NextPage(hwnd)) OnDestroy(hWndMain);
        return 0;
    case IDC_START:
        return LeaveIntro(hwnd);
    default:
        return DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
    }
}

LRESULT OnChar(HWND hwnd, WPARAM character) {
    SHORTCUT shortcut;
    if (ShortcutForChar(static_cast<unsigned>(character), nScreenState, &shortcut))
        RunShortcut(shortcut, hwnd);
    SetFocus(hwnd);
    return 0;
}

LRESULT OnKeyDown(HWND hwnd, WPARAM virtualKey) {
    const UNDO_KEY undo = UndoForKey(static_cast<unsigned>(virtualKey), GetKeyState(VK_CONTROL) < 0,
                                     GetKeyState(VK_SHIFT) < 0, nScreenState);
    if (undo != UNDO_KEY_NONE) return InputBlocked() ? 0 : OnUndoKey(undo == UNDO_KEY_FORWARD);
    SHORTCUT shortcut;
    if (ShortcutForKey(static_cast<unsigned>(virtualKey), nScreenState, &shortcut))
        RunShortcut(shortcut, hwnd);
    return 0;
}

LRESULT OnMouseMove(LPARAM lParam) {
    if (nScreenState != SCREEN_COLOURING) return 0;
    const unsigned x = LOWORD(lParam), y = HIWORD(lParam);
    hCursorCurrent = IsOverPage(x, y) ? hCursorEdit : hCursorArrow;
    SetCursor(hCursorCurrent);
    return 0;
}

} // namespace

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate();
    case WM_DESTROY:
        return OnDestroy(hWndMain);
    case WM_SETFOCUS:
        SetCursor(hCursorCurrent);
        return 0;
    case WM_KILLFOCUS:
        return 0;
    case WM_PAINT:
        return OnPaint(hwnd);
    case WM_CLOSE:
        return OnClose(hwnd);
    case WM_ENDSESSION:
        if (wParam) SavePageOnClose();
        return 0;
    case WM_ACTIVATEAPP:
        WriteLog("WM_ACTIVATEAPP HWnd %i", static_cast<int>(reinterpret_cast<INT_PTR>(hwnd)));
        MidiManager.ActivateApp(static_cast<int>(wParam), hwnd);
        return 0;
    case WM_SETCURSOR:
        SetCursor(hCursorCurrent);
        SetFocus(hwnd);
        return 0;
    case WM_DRAWITEM:
        return OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_CTLCOLORBTN:
        // A button's face covers it whole, and the screen behind it already shows that face (it
        // is composed with the screen): a background filled first would only flash.
        return reinterpret_cast<LRESULT>(hbrNull);
    case WM_KEYDOWN:
        // While a dialog is up its keys go to the dialog; only a fill, a wipe or the first-page
        // search, which pump messages themselves, can bring one here, and a shortcut must not
        // start a page turn or a print inside them.
        if (bLongOperation) return 0;
        return OnKeyDown(hwnd, wParam);
    case WM_CHAR:
        if (InputBlocked()) return 0;
        return OnChar(hwnd, wParam);
    case WM_COMMAND:
        if (InputBlocked()) return 0;
        return OnCommand(hwnd, wParam, lParam);
    case WM_TIMER:
        return OnTimer(hwnd, wParam);
    case WM_MOUSEMOVE:
        if (InputBlocked()) return 0;
        if (GetFocus() != hwnd) SetFocus(hwnd);
        return OnMouseMove(lParam);
    case WM_LBUTTONDOWN:
        if (InputBlocked()) return 0;
        return OnPageClick(hwnd, lParam);
    case WM_MAKECONTROLS:
        return CreateControls(hwnd);
    case WM_MAKESTARTBUTTON:
        return CreateStartButton(hwnd);
    case WM_RESTARTSONG:
        MidiMessages.RestartSong(static_cast<uint32_t>(wParam));
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
