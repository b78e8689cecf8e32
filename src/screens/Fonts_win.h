// The two font sets the dialogs use, one face each in seven sizes, created at start-up.
#pragma once
#include <windows.h>

#include "screens/FontHeights.h"

// One font of a set; it owns its handle.
class SIZED_FONT {
  public:
    SIZED_FONT(int pointSize, const char* face);
    virtual ~SIZED_FONT();
    SIZED_FONT(const SIZED_FONT&) = delete;
    SIZED_FONT& operator=(const SIZED_FONT&) = delete;

    HFONT Handle() const { return hFont; }

  private:
    const std::array<int, 73>* pHeights;
    HFONT hFont; // null when the font could not be created: controls then keep the system font
};

class FONT_SET {
  public:
    explicit FONT_SET(const char* face);
    ~FONT_SET();
    FONT_SET(const FONT_SET&) = delete;
    FONT_SET& operator=(const FONT_SET&) = delete;

    // The font of slot 0..6 (8, 10, 11, 12, 18, 24, 36 points), or null.
    HFONT Font(int slot) const { return apFonts[slot] ? apFonts[slot]->Handle() : nullptr; }

  private:
    const char* szFace; // not copied: the sets are built from string literals
    SIZED_FONT* apFonts[FONT_SLOTS];
};

// Slots of the sizes the dialogs use.
constexpr int FONT_8PT = 0, FONT_10PT = 1, FONT_12PT = 3;

extern FONT_SET fontsArial;
extern FONT_SET fontsArialBold;
