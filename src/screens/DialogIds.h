// Which dialog is which, and the identifiers of the dialogs' own controls.
#pragma once

enum : int { DLG_OPTIONS = 0, DLG_PRINTOPTIONS = 1, DLG_ABOUT = 2, DLG_ENDING = 3 };
constexpr int DIALOG_COUNT = 4;

enum : int {
    IDC_ABOUT = 110,
    IDC_PRINTOPTIONS = 111,
    IDC_LAYOUT_DEFAULT = 112,
    IDC_LAYOUT_ALT1 = 113,
    IDC_LAYOUT_ALT2 = 114,
    IDC_ABOUT_ICON = 2500,
    IDC_ABOUT_TITLE = 2501,
    IDC_ABOUT_VERSION = 2502,
    IDC_ABOUT_RIGHTS = 2503,
    IDC_ABOUT_ARTWORK = 2506,
    IDC_ABOUT_MUSIC = 2507,
    IDC_ABOUT_WEB = 2509,
    IDC_ABOUT_ADDRESS = 2510,
};
