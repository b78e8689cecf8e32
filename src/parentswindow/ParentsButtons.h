// The parents' window's buttons: their command ids, faces, words and places. The asset generator
// draws each face (name up, name + "Dn" pressed) at its place, in each language with its words;
// the program makes the buttons.
#pragma once
#include "parentswindow/ParentsTexts.h"

enum PARENTS_VIEW { VIEW_PAGE, VIEW_PREVIEW, VIEW_KEPT };

enum PARENTS_COMMAND {
    CMD_SAVE_PICTURE = 201,
    CMD_SAVE_ALL,
    CMD_OWN_PICTURE,
    CMD_OUR_DRAWING,
    CMD_KEPT,
    CMD_HELP,
    CMD_USE_PAGE,
    CMD_BRING_BACK,
    CMD_BACK,
    CMD_PRINT,
    CMD_GAP_SLIDER = 301,
    CMD_MIN_REGION_SLIDER,
};

struct PARENTS_BUTTON {
    int id;
    const char* face; // the released face's bitmap; the pressed one adds "Dn"
    PARENTS_TEXT word;
    int slot;  // ButtonRect(slot)
    int views; // the views it shows in, a bit per PARENTS_VIEW
};

constexpr int IN_PAGE = 1 << VIEW_PAGE, IN_PREVIEW = 1 << VIEW_PREVIEW, IN_KEPT = 1 << VIEW_KEPT;

constexpr PARENTS_BUTTON ParentsButtons[] = {
    {CMD_SAVE_PICTURE, "SavePicture", TEXT_SAVE_PICTURE, 0, IN_PAGE},
    {CMD_SAVE_ALL, "SaveAll", TEXT_SAVE_ALL, 1, IN_PAGE},
    {CMD_OWN_PICTURE, "OwnPicture", TEXT_OWN_PICTURE, 2, IN_PAGE},
    {CMD_OUR_DRAWING, "OurDrawing", TEXT_OUR_DRAWING, 3, IN_PAGE},
    {CMD_KEPT, "KeptColourings", TEXT_KEPT, 4, IN_PAGE},
    {CMD_HELP, "Help", TEXT_HELP, 5, IN_PAGE},
    {CMD_USE_PAGE, "UsePage", TEXT_USE_PAGE, 4, IN_PREVIEW},
    {CMD_BRING_BACK, "BringBack", TEXT_BRING_BACK, 4, IN_KEPT},
    {CMD_BACK, "Back", TEXT_BACK, 5, IN_PREVIEW | IN_KEPT},
    {CMD_PRINT, "PrintPages", TEXT_PRINT, 6, IN_PAGE},
};
constexpr int PARENTS_BUTTON_COUNT = int(sizeof ParentsButtons / sizeof ParentsButtons[0]);
