// The two font sets the dialogs use, one face each in seven sizes.
#pragma once
#include <windows.h>

class FONT_SET {
  public:
    explicit FONT_SET(const char* face) : szFace(face) {}
    FONT_SET(const FONT_SET&) = delete;
    FONT_SET& operator=(const FONT_SET&) = delete;

  private:
    const char* szFace;
};

extern FONT_SET fontsArial;
extern FONT_SET fontsArialBold;
