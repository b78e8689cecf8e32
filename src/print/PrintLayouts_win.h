// The three ways of putting the turned page on the printer's page. Each returns FALSE without
// printing when there is no page, else TRUE; xPage and yPage are the printable area in pixels.
#pragma once
#include <windows.h>

// Layout 0: one stretched transfer of the framed 8-bit page.
BOOL PrintDefaultLayout(HDC hdcPrn, int xPage, int yPage);

// Layout 2: 1000 whole-number enlarged tiles; layout 1 and any other value: two stretched halves
// drawn through screen-compatible bitmaps, for printers that fail with the default.
BOOL PrintAlternateLayout(HDC hdcPrn, int xPage, int yPage);
