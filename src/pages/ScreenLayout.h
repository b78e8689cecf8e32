// Where things sit on the 800x600 screen, which is built around the page: the page inside a frame
// of the same width on every side, and the page's title strip under it. The generator draws the
// frame to these numbers and writes them out for the end-to-end tests.
#pragma once
#include "pages/PageFormat.h"

constexpr int SCREEN_WIDTH = 800, SCREEN_HEIGHT = 600;
constexpr int FRAME_WIDTH = 70;

// A rectangle of screen pixels: left and top inside it, right and bottom just outside.
struct SCREEN_RECT {
    int left, top, right, bottom;

    constexpr int Height() const { return bottom - top; }
    constexpr bool Contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

// The page's top-left pixel is shown at (70,70).
constexpr SCREEN_RECT PAGE_RECT = {FRAME_WIDTH, FRAME_WIDTH, FRAME_WIDTH + PAGE_WIDTH,
                                   FRAME_WIDTH + PAGE_HEIGHT};
static_assert(PAGE_RECT.right + FRAME_WIDTH == SCREEN_WIDTH, "the frame is as wide on the right");
static_assert(PAGE_RECT.bottom + FRAME_WIDTH == SCREEN_HEIGHT, "and as high at the bottom");

// The current page's title, a 140x10 strip, centred in the frame under the page.
constexpr int TITLE_WIDTH = 140, TITLE_HEIGHT = 10;
constexpr SCREEN_RECT TITLE_RECT = {(SCREEN_WIDTH - TITLE_WIDTH) / 2, 561,
                                    (SCREEN_WIDTH + TITLE_WIDTH) / 2, 561 + TITLE_HEIGHT};

// The ending screen's words, each language's in two strips over the dots of its one picture:
// above the scene and below it.
constexpr struct {
    int x, width;
    int top, topHeight;
    int bottom, bottomHeight;
} ENDING_WORDS = {40, 720, 4, 96, 506, 64};

// The wooden board under the intro pictures and three of the dialogs: a square whose outline is
// rounded at the corners. Outside the rounding the board's picture shows the intro's dotted paper,
// and the dialogs cut it off.
constexpr int BOARD_SIZE = 360, BOARD_CORNER_RADIUS = 12;
