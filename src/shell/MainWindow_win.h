// The main window: its class, its creation and tear-down, and its procedure.
#pragma once
#include <windows.h>

constexpr const char* MAIN_WINDOW_TITLE = "Pigmentia 2";
constexpr UINT_PTR MAIN_TIMER_ID = 1;
constexpr UINT MAIN_TIMER_PERIOD = 50;

void RegisterMainClass(HINSTANCE hInstance);
int CreateMainWindow(HINSTANCE hInstance, int nCmdShow);
LRESULT OnCreate();
LRESULT OnDestroy(HWND hwnd);
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
