/*
 * Builds one font per slot when a set is constructed and deletes them all with the set.
 */
#include "screens/Fonts_win.h"

#include <new>

// pHeights is declared before hFont, so it is set when CreateFontA reads it; 10 points gives -13.
SIZED_FONT::SIZED_FONT(int pointSize, const char* face)
    : pHeights(&FontHeights), hFont(CreateFontA((*pHeights)[pointSize], 0, 0, 0, FW_DONTCARE, FALSE,
                                                FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, face)) {}

SIZED_FONT::~SIZED_FONT() {
    if (hFont) DeleteObject(hFont);
    hFont = nullptr;
}

FONT_SET::FONT_SET(const char* face) : szFace(face) {
    for (int slot = 0; slot < FONT_SLOTS; ++slot)
        apFonts[slot] = new (std::nothrow) SIZED_FONT(FontPointSizes[slot], szFace);
}

FONT_SET::~FONT_SET() {
    for (SIZED_FONT*& font : apFonts) {
        delete font;
        font = nullptr;
    }
}
