#include "screens/DialogTemplate.h"

namespace {

// Template fields are little-endian and only WORD-aligned, so they are written byte by byte.
uint8_t* PutWord(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    return p + 2;
}

uint8_t* PutDword(uint8_t* p, uint32_t value) {
    p = PutWord(p, static_cast<uint16_t>(value));
    return PutWord(p, static_cast<uint16_t>(value >> 16));
}

// An empty string becomes a single zero word, which the dialog manager reads as "none".
uint8_t* PutString(uint8_t* p, const char16_t* text) {
    for (; *text; ++text)
        p = PutWord(p, *text);
    return PutWord(p, 0);
}

constexpr uint32_t ITEM_COUNT_OFFSET = 8;

} // namespace

uint8_t* AlignDword(uint8_t* address) {
    const uintptr_t value = reinterpret_cast<uintptr_t>(address);
    return address + ((4 - value % 4) % 4);
}

uint8_t* WriteDialogHeader(uint8_t* block, const DIALOG_DEF& dialog) {
    uint8_t* p = PutDword(block, dialog.style);
    p = PutDword(p, 0); // extended style
    p = PutWord(p, 0);  // item count, raised as items are added
    p = PutWord(p, dialog.x);
    p = PutWord(p, dialog.y);
    p = PutWord(p, dialog.cx);
    p = PutWord(p, dialog.cy);
    p = PutString(p, dialog.menu);
    p = PutString(p, dialog.windowClass);
    p = PutString(p, dialog.title);
    if (dialog.style & DS_SETFONT_STYLE) {
        p = PutWord(p, dialog.pointSize);
        p = PutString(p, dialog.face);
    }
    return p;
}

uint8_t* WriteDialogItem(uint8_t* position, const CONTROL_DEF& control) {
    uint8_t* p = PutDword(position, control.style | WS_CHILD_STYLE);
    p = PutDword(p, 0); // extended style
    p = PutWord(p, static_cast<uint16_t>(control.x));
    p = PutWord(p, static_cast<uint16_t>(control.y));
    p = PutWord(p, static_cast<uint16_t>(control.cx));
    p = PutWord(p, static_cast<uint16_t>(control.cy));
    p = PutWord(p, static_cast<uint16_t>(control.id));
    p = PutString(p, control.windowClass);
    p = PutString(p, control.text);
    return PutWord(p, 0); // no creation data
}

uint8_t* WriteDialogTemplate(uint8_t* block, const DIALOG_DEF& dialog, const CONTROL_DEF* controls,
                             unsigned baseX, unsigned baseY) {
    // The tables are in units of half a pixel at the usual base units of 8 by 16; other base
    // units (large system fonts) scale them, truncating.
    const int32_t bx = static_cast<int32_t>(baseX), by = static_cast<int32_t>(baseY);
    DIALOG_DEF header = dialog;
    header.cx = static_cast<uint16_t>(dialog.cx * 8 / bx);
    header.cy = static_cast<uint16_t>(dialog.cy * 16 / by);
    uint8_t* p = WriteDialogHeader(block, header);

    uint16_t count = 0;
    for (const CONTROL_DEF* c = controls; c->windowClass; ++c) {
        CONTROL_DEF item = *c;
        item.x = c->x * 8 / bx;
        item.y = c->y * 16 / by;
        item.cx = c->cx * 8 / bx;
        item.cy = c->cy * 16 / by;
        p = WriteDialogItem(AlignDword(p), item);
        PutWord(block + ITEM_COUNT_OFFSET, ++count);
    }
    return p;
}
