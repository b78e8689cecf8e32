// The compact description of a dialog and its controls, and the writer that turns it into the
// bytes of an in-memory dialog template (a DLGTEMPLATE followed by its DLGITEMTEMPLATE items).
#pragma once
#include <cstdint>

struct DIALOG_DEF {
    uint32_t style;
    uint16_t x, y;   // copied to the template as they are
    uint16_t cx, cy; // table units, converted with the base units
    const char16_t* menu;
    const char16_t* windowClass;
    const char16_t* title;
    uint16_t pointSize; // written only with DS_SETFONT
    const char16_t* face;
};

// A control list ends with an all-zero record (null windowClass). A control whose words are in
// the string table names them by textId; the program puts them in its text, in the user's
// language, before the template is written.
struct CONTROL_DEF {
    int32_t x, y, cx, cy; // table units, all converted
    int32_t id;
    uint32_t style; // the writer adds WS_CHILD
    const char16_t* windowClass;
    const char16_t* text;
    uint16_t textId = 0;
};

constexpr uint32_t DS_SETFONT_STYLE = 0x40;
constexpr uint32_t WS_CHILD_STYLE = 0x40000000;

// Room the caller gives a template; every dialog of the program needs well under it.
constexpr uint32_t DIALOG_TEMPLATE_BYTES = 4096;

uint8_t* AlignDword(uint8_t* address);

// The header with cx and cy already converted; returns the address just past its strings.
uint8_t* WriteDialogHeader(uint8_t* block, const DIALOG_DEF& dialog);

// One item with its position and size already converted; returns the address just past it.
uint8_t* WriteDialogItem(uint8_t* position, const CONTROL_DEF& control);

// Writes the whole template into block (zero-filled, DWORD-aligned, DIALOG_TEMPLATE_BYTES long)
// for the dialog base units baseX and baseY; returns the address just past the last item.
uint8_t* WriteDialogTemplate(uint8_t* block, const DIALOG_DEF& dialog, const CONTROL_DEF* controls,
                             unsigned baseX, unsigned baseY);
