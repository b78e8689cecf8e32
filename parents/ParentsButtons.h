// The parents' window's buttons: their command ids, faces, words and places. The asset generator
// draws each face (name up, name + "Dn" pressed) at its place; the program makes the buttons.
#pragma once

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
    CMD_GAP_SLIDER = 301,
    CMD_MIN_REGION_SLIDER,
};

struct PARENTS_BUTTON {
    int id;
    const char* face; // the released face's bitmap; the pressed one adds "Dn"
    const char* word;
    int slot;  // ButtonRect(slot)
    int views; // the views it shows in, a bit per PARENTS_VIEW
};

constexpr int IN_PAGE = 1 << VIEW_PAGE, IN_PREVIEW = 1 << VIEW_PREVIEW, IN_KEPT = 1 << VIEW_KEPT;

constexpr PARENTS_BUTTON ParentsButtons[] = {
    {CMD_SAVE_PICTURE, "SavePicture", "Save as picture...", 0, IN_PAGE},
    {CMD_SAVE_ALL, "SaveAll", "Save all six...", 1, IN_PAGE},
    {CMD_OWN_PICTURE, "OwnPicture", "Use my own picture...", 2, IN_PAGE},
    {CMD_OUR_DRAWING, "OurDrawing", "Our drawing back", 3, IN_PAGE},
    {CMD_KEPT, "KeptColourings", "Kept colourings...", 4, IN_PAGE},
    {CMD_HELP, "Help", "Help", 5, IN_PAGE},
    {CMD_USE_PAGE, "UsePage", "Use this page", 4, IN_PREVIEW},
    {CMD_BRING_BACK, "BringBack", "Bring back", 4, IN_KEPT},
    {CMD_BACK, "Back", "Back", 5, IN_PREVIEW | IN_KEPT},
};
constexpr int PARENTS_BUTTON_COUNT = int(sizeof ParentsButtons / sizeof ParentsButtons[0]);
