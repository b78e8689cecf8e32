// A page drawn at any size from its outlines, for paper: the outlines as smooth as the drawing
// and as thick against the page as on the screen, each region in the colour the child gave it
// (or all of them white, for crayons), unpainted paper white as the book prints it.
#pragma once
#include <cstdint>
#include <vector>

#include "making/PageFiles.h"
#include "making/PageOutlines.h"

enum class PAGE_COLOURS {
    BLANK,     // outlines on white paper, to colour with crayons
    COLOURED,  // as the child coloured it
    ON_SCREEN, // as the child coloured it, unpainted paper in the grey of the screen
};

struct CrispPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb; // three bytes a pixel, the top row first
};

// The page on a picture of width x height, as large as fits inside `margin` pixels of white all
// round, in the middle. `outlines` are the page's own (in page pixels), from OutlinesOfPage.
CrispPicture DrawCrispPage(const LoadedPage& page, const PageOutlines& outlines, int width,
                           int height, int margin, PAGE_COLOURS colours);

// The page on a sheet of width x height as DrawCrispPage draws it, turned a quarter turn on a sheet
// higher than wide so that it fills it, as the book prints: the page's top edge along the sheet's
// left edge, its top-right corner at the top left.
CrispPicture DrawCrispSheet(const LoadedPage& page, const PageOutlines& outlines, int width,
                            int height, int margin, PAGE_COLOURS colours);

// The outlines of the page's own drawing, traced from its pixels: what a page that is not one of
// the book's drawings is drawn from.
PageOutlines TracedPageOutlines(const LoadedPage& page);

// A sheet of A4 at 300 dots an inch, the long side across for the page's shape: 3508 x 2480.
constexpr int A4_300DPI_LONG = 3508, A4_300DPI_SHORT = 2480;
// The white all round the page on it: 4 mm.
constexpr int A4_300DPI_MARGIN = 47;
