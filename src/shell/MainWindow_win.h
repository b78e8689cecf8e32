// The main window: its class, its creation and tear-down, and its procedure.
#pragma once
#include <windows.h>

constexpr const char* MAIN_WINDOW_TITLE = "Pigmentia 2";
constexpr UINT_PTR MAIN_TIMER_ID = 1;
constexpr UINT MAIN_TIMER_PERIOD = 50;
constexpr UINT_PTR START_UP_TIMER_ID = 2; // once, when the intro shows

void RegisterMainClass(HINSTANCE hInstance);
int CreateMainWindow(HINSTANCE hInstance, int nCmdShow);
// What the intro does not need: the music, the colouring screen's buttons (hidden) and their
// faces, and its frame and title pictures, set up once the intro shows.
LRESULT FinishStartUp(HWND hwnd);
// The colouring screen's frame and title pictures, each loaded once.
void LoadColouringScreenBitmaps();
LRESULT OnCreate();
LRESULT OnDestroy(HWND hwnd);
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
