#include "pages/PageStore.h"

#include <cstring>

PAGE_STORE PageStore;
COLOR_ENTRY PagePalette[256];

int BuildPalette(PAGE_STORE& store) {
    for (int i = 0; i < 256; ++i) {
        if (i < nColorCount)
            PagePalette[i] = ColorTable[i];
        else
            PagePalette[i] = i == 255 ? COLOR_ENTRY{255, 255, 255, 0} : COLOR_ENTRY{0, 0, 0, 0};
        store.bmiPage.bmiColors[i].rgbBlue = PagePalette[i].blue;
        store.bmiPage.bmiColors[i].rgbGreen = PagePalette[i].green;
        store.bmiPage.bmiColors[i].rgbRed = PagePalette[i].red;
    }
    return 1;
}

int LoadPageFrom(PAGE_STORE& store, PAGE_SOURCE& source) {
    // The page is read into scratch and taken over only once all of it has been read, so a
    // damaged file never costs the child the page on screen. lpDibClear is free between a wipe
    // and a print, and neither can run while a page is being turned.
    if (!store.lpDib || !store.lpDibClear) return 0;
    PAGE_FILE_HEADER bmf;
    PAGE_INFO bmi;
    if (!ReadPageFile(source, PagePalette, &bmf, &bmi, store.lpDibClear)) return 0;
    store.bmfPage = bmf;
    store.bmiPage = bmi;
    std::memcpy(store.lpDib, store.lpDibClear, PAGE_PIXEL_BYTES);
    return 1;
}
