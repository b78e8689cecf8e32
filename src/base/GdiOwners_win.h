// Scoped owners of GDI objects: each deletes or releases what it took when it goes out of scope.
// Declare a bitmap's owner before the memory DC it is selected into, so the DC is deleted first.
#pragma once
#include <windows.h>

// A memory device context compatible with another one, with or without a bitmap of its own.
class MEMORY_DC {
  public:
    explicit MEMORY_DC(HDC hdcRef) : hdc(CreateCompatibleDC(hdcRef)) {}
    // Its own nWidth x nHeight bitmap in the reference DC's colour format (a memory DC's default
    // is one bit), selected for the DC's life and deleted after it.
    MEMORY_DC(HDC hdcRef, int nWidth, int nHeight) : MEMORY_DC(hdcRef) {
        hbmOwn = CreateCompatibleBitmap(hdcRef, nWidth, nHeight);
        if (hbmOwn) Select(hbmOwn);
    }
    ~MEMORY_DC() {
        if (hOriginal) SelectObject(hdc, hOriginal);
        if (hdc) DeleteDC(hdc);
        if (hbmOwn) DeleteObject(hbmOwn);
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
    HBITMAP hbmOwn = nullptr;
    HGDIOBJ hOriginal = nullptr;
};

// The device context of a window, or of the screen for a null window, released on leaving.
class WINDOW_DC {
  public:
    explicit WINDOW_DC(HWND hwnd) : hwnd(hwnd), hdc(GetDC(hwnd)) {}
    ~WINDOW_DC() {
        if (hdc) ReleaseDC(hwnd, hdc);
    }
    WINDOW_DC(const WINDOW_DC&) = delete;
    WINDOW_DC& operator=(const WINDOW_DC&) = delete;

    operator HDC() const { return hdc; }

  private:
    HWND hwnd;
    HDC hdc;
};

// A handle this routine created, given back by Release (DeleteObject or DeleteDC) on leaving.
template <class HANDLE_TYPE, BOOL(WINAPI* Release)(HANDLE_TYPE)> class OWNED_HANDLE {
  public:
    explicit OWNED_HANDLE(HANDLE_TYPE h) : h(h) {}
    ~OWNED_HANDLE() {
        if (h) Release(h);
    }
    OWNED_HANDLE(const OWNED_HANDLE&) = delete;
    OWNED_HANDLE& operator=(const OWNED_HANDLE&) = delete;

    operator HANDLE_TYPE() const { return h; }

  private:
    HANDLE_TYPE h;
};

inline BOOL WINAPI DeleteGdiBrush(HBRUSH hbr) {
    return DeleteObject(hbr);
}
inline BOOL WINAPI DeleteGdiBitmap(HBITMAP hbm) {
    return DeleteObject(hbm);
}

// A brush this routine created.
using GDI_BRUSH = OWNED_HANDLE<HBRUSH, DeleteGdiBrush>;

// A device context this routine created (a printer's), deleted on leaving.
using CREATED_DC = OWNED_HANDLE<HDC, DeleteDC>;

// A bitmap this routine loaded or created.
class GDI_BITMAP : public OWNED_HANDLE<HBITMAP, DeleteGdiBitmap> {
  public:
    using OWNED_HANDLE::OWNED_HANDLE;

    SIZE Size() const {
        BITMAP bm = {};
        if (*this) GetObjectA(*this, sizeof bm, &bm);
        return SIZE{bm.bmWidth, bm.bmHeight};
    }
};
