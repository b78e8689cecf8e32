/*
 * Holds the fixed positions, ids and window handles of the main window's buttons, and the names of
 * the command faces. Creation fills in the null handles, and a handle already set keeps its button
 * from being made twice. The click code finds a tab or swatch by subtracting the table's first id
 * from the control id, so the entries must stay in id order without gaps. For instance,
 * IDC_SWATCH0 + 14 must be entry 14, the one at 539, 543.
 */
#include "controls/ControlLayout.h"
#include "base/CommandIds.h"

// The loop that creates and shows the colouring screen's buttons begins at slot 1, so the start
// button must stay first.
BUTTON_SLOT CommandButtons[COMMAND_SLOTS] = {
    {nullptr, IDC_START, 344, 420, 96, 46},    {nullptr, IDC_QUIT, 12, 12, 96, 45},
    {nullptr, IDC_PRINT, 318, 12, 79, 45},     {nullptr, IDC_CLEAR, 403, 12, 79, 45},
    {nullptr, IDC_INFO, 692, 12, 96, 45},      {nullptr, IDC_PAGEUP, 267, 543, 53, 45},
    {nullptr, IDC_PAGEDOWN, 480, 543, 53, 45},
};

// Along the top, split by the Print and Clear buttons.
BUTTON_SLOT GroupTabs[GROUP_COUNT] = {
    {nullptr, IDC_GROUP0 + 0, 114, 12, 45, 45}, {nullptr, IDC_GROUP0 + 1, 165, 12, 45, 45},
    {nullptr, IDC_GROUP0 + 2, 216, 12, 45, 45}, {nullptr, IDC_GROUP0 + 3, 267, 12, 45, 45},
    {nullptr, IDC_GROUP0 + 4, 488, 12, 45, 45}, {nullptr, IDC_GROUP0 + 5, 539, 12, 45, 45},
    {nullptr, IDC_GROUP0 + 6, 590, 12, 45, 45}, {nullptr, IDC_GROUP0 + 7, 641, 12, 45, 45},
};

// Down the left edge, along the bottom on both sides of the page-turn buttons and the title, and
// up the right edge.
BUTTON_SLOT Swatches[SWATCH_COUNT] = {
    {nullptr, IDC_SWATCH0 + 0, 12, 84, 45, 45},    {nullptr, IDC_SWATCH0 + 1, 12, 135, 45, 45},
    {nullptr, IDC_SWATCH0 + 2, 12, 186, 45, 45},   {nullptr, IDC_SWATCH0 + 3, 12, 237, 45, 45},
    {nullptr, IDC_SWATCH0 + 4, 12, 288, 45, 45},   {nullptr, IDC_SWATCH0 + 5, 12, 339, 45, 45},
    {nullptr, IDC_SWATCH0 + 6, 12, 390, 45, 45},   {nullptr, IDC_SWATCH0 + 7, 12, 441, 45, 45},
    {nullptr, IDC_SWATCH0 + 8, 12, 492, 45, 45},   {nullptr, IDC_SWATCH0 + 9, 12, 543, 45, 45},
    {nullptr, IDC_SWATCH0 + 10, 62, 543, 45, 45},  {nullptr, IDC_SWATCH0 + 11, 114, 543, 45, 45},
    {nullptr, IDC_SWATCH0 + 12, 165, 543, 45, 45}, {nullptr, IDC_SWATCH0 + 13, 216, 543, 45, 45},
    {nullptr, IDC_SWATCH0 + 14, 539, 543, 45, 45}, {nullptr, IDC_SWATCH0 + 15, 590, 543, 45, 45},
    {nullptr, IDC_SWATCH0 + 16, 641, 543, 45, 45}, {nullptr, IDC_SWATCH0 + 17, 692, 543, 45, 45},
    {nullptr, IDC_SWATCH0 + 18, 743, 543, 45, 45}, {nullptr, IDC_SWATCH0 + 19, 743, 492, 45, 45},
    {nullptr, IDC_SWATCH0 + 20, 743, 441, 45, 45}, {nullptr, IDC_SWATCH0 + 21, 743, 390, 45, 45},
    {nullptr, IDC_SWATCH0 + 22, 743, 339, 45, 45}, {nullptr, IDC_SWATCH0 + 23, 743, 288, 45, 45},
    {nullptr, IDC_SWATCH0 + 24, 743, 237, 45, 45}, {nullptr, IDC_SWATCH0 + 25, 743, 186, 45, 45},
    {nullptr, IDC_SWATCH0 + 26, 743, 135, 45, 45}, {nullptr, IDC_SWATCH0 + 27, 743, 84, 45, 45},
};

// Row i is loaded into hbmUp[i] and hbmDown[i] and drawn for id IDC_QUIT + i, so the rows must
// follow the command ids. The start button has no row.
const char* const CommandFaceNames[COMMAND_SLOTS - 1][2] = {
    {"QuitBtn", "QuitBtnDn"}, {"PrintBtn", "PrintBtnDn"}, {"ClearBtn", "ClearBtnDn"},
    {"InfoBtn", "InfoBtnDn"}, {"UpBtn", "UpBtnDn"},       {"DownBtn", "DownBtnDn"},
};
