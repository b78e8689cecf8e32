// Where a click on the main window starts a fill.
#pragma once
#include "colouring/PagePixels.h"

#include <cstdint>

// lParam holds the client point of a click (x in the low word, y in the high word); the page's
// top-left pixel is shown at (70,70). True, with the page pixel, when the click lands on the page
// on a pixel that is neither outline nor nColor already. A page of width or height 0 (none loaded
// yet) takes no click.
bool FillStartFromClick(const PAGE_PIXELS& page, uint32_t lParam, int32_t nColor, int32_t* pX,
                        int32_t* pY);
