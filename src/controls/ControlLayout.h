// Where every owner-drawn button of the main window sits: the start button and the six command
// buttons, the eight colour-group tabs, and the 28 swatches that frame the page.
#pragma once

struct HWND__; // the window handle of <windows.h>, which this table does not need

struct BUTTON_SLOT {
    HWND__* hWnd; // null until created
    int nID;      // the control id, which is also the command it sends
    int x, y, nWidth, nHeight;
};

constexpr int COMMAND_SLOTS = 7, GROUP_COUNT = 8, SWATCH_COUNT = 28;

// Slot 0 the intro start button, slots 1..6 the command buttons 1001..1006.
extern BUTTON_SLOT CommandButtons[COMMAND_SLOTS];
extern BUTTON_SLOT GroupTabs[GROUP_COUNT];
extern BUTTON_SLOT Swatches[SWATCH_COUNT];

// The released and the pressed face of command button 1001 + i.
extern const char* const CommandFaceNames[COMMAND_SLOTS - 1][2];
