// Scoped owners of GDI objects: each deletes what it created when it goes out of scope. Declare
// a bitmap's owner before the memory DC it is selected into, so the DC is deleted first.
#pragma once
#include <windows.h>

// A memory device context compatible with another one.
class MEMORY_DC {
  public:
    explicit MEMORY_DC(HDC hdcRef) : hdc(CreateCompatibleDC(hdcRef)) {}
    ~MEMORY_DC() {
        if (hOriginal) SelectObject(hdc, hOriginal);
        if (hdc) DeleteDC(hdc);
    }
    MEMORY_DC(const MEMORY_DC&) = delete;
    MEMORY_DC& operator=(const MEMORY_DC&) = delete;

    // Selects a bitmap (not owned); the DC's own bitmap goes back in before the DC is deleted.
    void Select(HBITMAP hbm) {
        HGDIOBJ previous = SelectObject(hdc, hbm);
        if (!hOriginal) hOriginal = previous;
    }
    operator HDC() const { return hdc; }

  private:
    HDC hdc;
    HGDIOBJ hOriginal = nullptr;
};

// A bitmap this routine loaded or created.
class GDI_BITMAP {
  public:
    explicit GDI_BITMAP(HBITMAP hbm) : hbm(hbm) {}
    ~GDI_BITMAP() {
        if (hbm) DeleteObject(hbm);
    }
    GDI_BITMAP(const GDI_BITMAP&) = delete;
    GDI_BITMAP& operator=(const GDI_BITMAP&) = delete;

    operator HBITMAP() const { return hbm; }
    SIZE Size() const {
        BITMAP bm = {};
        if (hbm) GetObjectA(hbm, sizeof bm, &bm);
        return SIZE{bm.bmWidth, bm.bmHeight};
    }

  private:
    HBITMAP hbm;
};
