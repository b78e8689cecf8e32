// Command ids of the buttons and keyboard shortcuts, and the window's private messages.
#pragma once

enum : int {
    IDC_QUIT = 1001,
    IDC_PRINT = 1002,
    IDC_CLEAR = 1003,
    IDC_INFO = 1004,
    IDC_PAGEUP = 1005,
    IDC_PAGEDOWN = 1006,
    IDC_START = 1007,
    IDC_GROUP0 = 2000,  // colour-group tabs 2000..2007
    IDC_SWATCH0 = 2008, // colour swatches 2008..2035
};

constexpr unsigned WM_MAKECONTROLS = 0x0400 + 1000;    // 2024: create the colouring-screen buttons
constexpr unsigned WM_MAKESTARTBUTTON = 0x0400 + 1002; // 2026: create the intro start button
constexpr unsigned WM_RESTARTSONG = 0x0400 + 1003;     // 2027: the song has ended, start it again

// Screen states of the main window.
enum : int {
    SCREEN_COLOURING = 0,
    SCREEN_LEAVING_INTRO = 1,
    SCREEN_INTRO_SHOWN = 2,
    SCREEN_INTRO_PENDING = 3,
};
