// Bringing the main window up and taking it down.
#include "base/App_win.h"
#include "base/ProgramNames.h"
#include "base/Services_win.h"
#include "base/WindowInput_win.h"
#include "controls/Controls_win.h"
#include "music/MidiManager.h"
#include "pages/PageStore.h"
#include "pages/ScreenLayout.h"
#include "pages/UnsavedPages.h"
#include "resources/resource.h"
#include "screens/Dialogs_win.h"
#include "shell/Backdrop_win.h"
#include "shell/DisplayMode.h"
#include "shell/InstanceGuard_win.h"
#include "shell/MainWindow_win.h"
#include "sound/Waves_win.h"

#include <initializer_list>

void RegisterMainClass(HINSTANCE hInstance) {
    WNDCLASSA wc = {};
    wc.style = CS_BYTEALIGNCLIENT;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, "HUEIcon");
    wc.lpszClassName = MAIN_CLASS_NAME; // no cursor, no background: the window does both itself
    RegisterClassA(&wc);
}

namespace {
// The book takes no typed text, only keys, which an input method would take into a composition
// instead. Without input methods the system makes no input-method window beside each window of
// the program either, which takes a few milliseconds of the start-up under Wine.
void TurnOffInputMethods() {
    using DISABLE_IME = BOOL(WINAPI*)(DWORD);
    const auto disable = LookUpSystemFunction<DISABLE_IME>("imm32.dll", "ImmDisableIME");
    if (disable) disable(static_cast<DWORD>(-1)); // every thread of the process
}
} // namespace

int CreateMainWindow(HINSTANCE hInstance, int nCmdShow) {
    hInst = hInstance;
    TurnOffInputMethods();
    HWND hwnd = CreateWindowExA(0, MAIN_CLASS_NAME, MAIN_WINDOW_TITLE, WS_POPUP, 0, 0, SCREEN_WIDTH,
                                SCREEN_HEIGHT, nullptr, nullptr, hInstance, nullptr);
    if (!hwnd) return 0;
    hWndShared = hWndMain = hwnd;

    InitDirectDraw(); // without it the program runs on in the current display mode
    PlaceBookOnScreen(hInstance);

    GmemSetFailHandler(OutOfMemoryRetry);
    if (!AllocPageBuffers()) return 0;

    InitControlDefLists();

    hbmDotPattern = LoadBitmapA(hInst, "DotPattern");
    hbmDotPatternShadow = LoadBitmapA(hInst, "DotPatternShadow");

    LoadWaves(hInst);

    if (!SetTimer(hWndMain, MAIN_TIMER_ID, MAIN_TIMER_PERIOD, nullptr)) {
        // Both strings come from the table at once: slot 0 the text, slot 1 the caption.
        MessageBoxW(hWndMain, LoadResString(IDS_NOTIMER, 0), LoadResString(IDS_STARTUP, 1),
                    MB_ICONEXCLAMATION);
        OnDestroy(hWndMain);
        return 0;
    }
    ShowWindow(hWndMain, nCmdShow);
    return 1;
}

void LoadColouringScreenBitmaps() {
    if (!hbmTopBottomBorder) hbmTopBottomBorder = LoadBitmapA(hInst, "TopBottomBorder");
    if (!hbmLeftRightBorder) hbmLeftRightBorder = LoadBitmapA(hInst, "LeftRightBorder");
    if (!hbmTitles) hbmTitles = LoadBitmapA(hInst, "Titles");
}

LRESULT FinishStartUp(HWND hwnd) {
    KillTimer(hwnd, START_UP_TIMER_ID);
    ShowDrawingNow(); // the intro's start button, drawn just now, shows while this work runs
    MidiManager.InitializeFileNames(MusicFileNames, hwnd);
    MidiManager.bInitialized = 1;
    WriteLog("MidiManager.InitializedMIDI();");
    PrepareControls(hwnd);
    LoadColouringScreenBitmaps();
    return 0;
}

LRESULT OnCreate() {
    BuildPalette(PageStore);
    hCursorArrow = LoadCursorA(nullptr, IDC_ARROW);
    hCursorEdit = LoadCursorA(hInst, "EditCursor");
    hCursorWait = LoadCursorA(nullptr, IDC_WAIT);
    hCursorCurrent = hCursorArrow;
    hbrNull = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    return 0;
}

LRESULT OnDestroy(HWND hwnd) {
    if (hCursorEdit) DestroyCursor(hCursorEdit);
    hCursorEdit = nullptr;
    KillTimer(hwnd, MAIN_TIMER_ID);
    KillTimer(hwnd, START_UP_TIMER_ID);
    // The five shared bitmaps live as long as the window.
    for (HBITMAP* phbm : {&hbmTopBottomBorder, &hbmLeftRightBorder, &hbmDotPattern,
                          &hbmDotPatternShadow, &hbmTitles}) {
        if (*phbm) DeleteObject(*phbm);
        *phbm = nullptr;
    }
    DeleteControlBitmaps();
    GmemFree(PageStore.lpDib);
    PageStore.lpDib = nullptr;
    GmemFree(PageStore.lpDibClear);
    PageStore.lpDibClear = nullptr;
    GmemFree(PageStore.lpDibPrint);
    PageStore.lpDibPrint = nullptr;
    DropUnsavedPages();
    ReleaseDirectDraw();
    RemoveBackdrop();
    PostQuitMessage(0);
    return 0;
}
