#include "pages/PageStore.h"

#include <cstring>

PAGE_FILE_HEADER bmfPage;
PAGE_INFO bmiPage;
uint8_t* lpDib = nullptr;
uint8_t* lpDibClear = nullptr;
uint8_t* lpDibPrint = nullptr;
COLOR_ENTRY PagePalette[256];

int BuildPalette() {
    for (int i = 0; i < 256; ++i) {
        if (i < nColorCount)
            PagePalette[i] = ColorTable[i];
        else
            PagePalette[i] = i == 255 ? COLOR_ENTRY{255, 255, 255, 0} : COLOR_ENTRY{0, 0, 0, 0};
        bmiPage.bmiColors[i].rgbBlue = PagePalette[i].blue;
        bmiPage.bmiColors[i].rgbGreen = PagePalette[i].green;
        bmiPage.bmiColors[i].rgbRed = PagePalette[i].red;
    }
    return 1;
}

int LoadPageFrom(PAGE_SOURCE& source) {
    // The page is read into scratch and taken over only once all of it has been read, so a
    // damaged file never costs the child the page on screen. lpDibClear is free between a wipe
    // and a print, and neither can run while a page is being turned.
    if (!lpDib || !lpDibClear) return 0;
    PAGE_FILE_HEADER bmf;
    PAGE_INFO bmi;
    if (!ReadPageFile(source, PagePalette, &bmf, &bmi, lpDibClear)) return 0;
    bmfPage = bmf;
    bmiPage = bmi;
    std::memcpy(lpDib, lpDibClear, PAGE_PIXEL_BYTES);
    return 1;
}
