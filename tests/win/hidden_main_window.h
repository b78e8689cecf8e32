// The program's main window for the window tests: hidden, so that no paint runs, with the page
// buffers and a 660x460 page header, on the colouring screen.
#pragma once
#include "base/App_win.h"
#include "base/ProgramNames.h"
#include "base/CommandIds.h"
#include "controls/ColorSelection.h"
#include "pages/PageStore.h"
#include "shell/MainWindow_win.h"

#include <gtest/gtest.h>
#include <windows.h>

inline void OpenHiddenMainWindow(int nColor) {
    hInst = GetModuleHandleA(nullptr);
    RegisterMainClass(hInst);
    hWndMain = CreateWindowExA(0, MAIN_CLASS_NAME, "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                               hInst, nullptr);
    ASSERT_NE(hWndMain, nullptr);
    ASSERT_TRUE(AllocPageBuffers());
    PageStore.bmiPage.bmiHeader.biWidth = PAGE_WIDTH;
    PageStore.bmiPage.bmiHeader.biHeight = PAGE_HEIGHT;
    nScreenState = SCREEN_COLOURING;
    nCurrentColor = nColor;
}

// WM_DESTROY frees the page buffers and posts the quit, which is dropped with the rest.
inline void CloseHiddenMainWindow() {
    nScreenState = SCREEN_INTRO_PENDING;
    DestroyWindow(hWndMain);
    hWndMain = nullptr;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}
