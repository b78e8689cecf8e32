// A full screen composed out of sight and shown with one blit, so it never appears half drawn.
#pragma once
#include "base/GdiOwners_win.h"

#include <windows.h>

class OFFSCREEN_BUFFER {
  public:
    // The bitmap takes the reference DC's colour format, not a memory DC's one-bit default.
    OFFSCREEN_BUFFER(HDC hdcRef, int nWidth, int nHeight);
    virtual ~OFFSCREEN_BUFFER() = default;
    OFFSCREEN_BUFFER(const OFFSCREEN_BUFFER&) = delete;
    OFFSCREEN_BUFFER& operator=(const OFFSCREEN_BUFFER&) = delete;

    HDC Dc() const { return dcMem; }
    BOOL BlitTo(HDC hdcTarget, int x, int y) const;

  private:
    MEMORY_DC dcMem;
    int nWidth;
    int nHeight;
};
