// A 32-bit top-down DIB section in a memory DC, for drawing into and reading the pixels back.
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

class CANVAS {
  public:
    CANVAS(int width, int height, COLORREF fill) : width(width), height(height) {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        bmi.bmiHeader.biWidth = width;
        bmi.bmiHeader.biHeight = -height;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        hbm = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels = static_cast<uint32_t*>(bits);
        hdc = CreateCompatibleDC(nullptr);
        hOld = SelectObject(hdc, hbm);
        for (int i = 0; i < width * height; ++i)
            pixels[i] = ToPixel(fill);
    }
    ~CANVAS() {
        SelectObject(hdc, hOld);
        DeleteDC(hdc);
        DeleteObject(hbm);
    }
    CANVAS(const CANVAS&) = delete;
    CANVAS& operator=(const CANVAS&) = delete;

    // As COLORREF (0x00BBGGRR), so results compare with RGB().
    COLORREF At(int x, int y) const {
        GdiFlush();
        const uint32_t p = pixels[y * width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    static uint32_t ToPixel(COLORREF c) {
        return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }

    const int width, height;
    HDC hdc;

  private:
    HBITMAP hbm;
    HGDIOBJ hOld;
    uint32_t* pixels;
};

// The pixels of a bitmap as COLORREFs, top row first, read through GetDIBits.
inline std::vector<COLORREF> BitmapPixels(HBITMAP hbm, int* pWidth = nullptr,
                                          int* pHeight = nullptr) {
    BITMAP bm = {};
    GetObjectA(hbm, sizeof bm, &bm);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = bm.bmWidth;
    bmi.bmiHeader.biHeight = -bm.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    std::vector<uint32_t> raw(static_cast<size_t>(bm.bmWidth) * bm.bmHeight);
    HDC hdc = GetDC(nullptr);
    GetDIBits(hdc, hbm, 0, bm.bmHeight, raw.data(), &bmi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, hdc);
    std::vector<COLORREF> out(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        out[i] = RGB((raw[i] >> 16) & 0xFF, (raw[i] >> 8) & 0xFF, raw[i] & 0xFF);
    if (pWidth) *pWidth = bm.bmWidth;
    if (pHeight) *pHeight = bm.bmHeight;
    return out;
}

// What can be seen of the process's GDI objects: their number where the system counts them
// (Wine 8's GetGuiResources answers 0), and else the handle slots the next nProbes new objects
// take. Wine hands out freed slots last in, first out, so that set stays the same across any work
// that deletes all it creates, and changes when an object was left behind.
inline std::vector<unsigned> GdiObjectsSignature(size_t nProbes = 256) {
    std::vector<unsigned> signature{GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)};
    if (signature[0]) return signature;
    std::vector<HBRUSH> probes(nProbes);
    for (HBRUSH& probe : probes)
        probe = CreateSolidBrush(0);
    for (HBRUSH probe : probes)
        signature.push_back(LOWORD(reinterpret_cast<UINT_PTR>(probe)));
    for (HBRUSH probe : probes)
        DeleteObject(probe);
    std::sort(signature.begin() + 1, signature.end());
    return signature;
}

// Work that takes the screen's DC (GetDC of no window) cannot be held to the same signature: Wine
// then frees a DC of its own now and then. With more probes than the process has freed slots, the
// signature holds every free slot and then fresh ones, so an object left behind takes a slot that
// was free before, while a DC Wine let go only adds one: this counts the slots of before, but for
// its two highest, that after no longer has. 0 for a count that did not grow where counts exist.
inline size_t GdiSlotsTaken(const std::vector<unsigned>& before,
                            const std::vector<unsigned>& after) {
    if (before[0]) return after[0] > before[0] ? after[0] - before[0] : 0;
    size_t taken = 0;
    for (size_t i = 1; i + 2 < before.size(); ++i)
        taken += !std::binary_search(after.begin() + 1, after.end(), before[i]);
    return taken;
}
