// Fine detail simplified so that every region can be hit by a small hand, without a stroke lost.
//
// Works on a page whose outlines are at the book's width. A region is too small when it is
// smaller than the smallest region allowed or, when detail is merged, holds no 11x11 square of
// paper. A sliver (the space between two strokes drawn too close to keep apart) is inked, so the
// two strokes become one. Other small cells join a neighbour by taking away the ink between the
// two alone: a pixel of ink can go when every region within LINE_REACH pixels of it (a 7x7 square
// around it) is one of the two, so lines up to three pixels thick come away whole while thicker
// ink (a pupil, a shadow the drawing shows as black) stays, and no removal opens a way into a
// third region. Ink in `keep` (the lines that gap closing drew) never goes.
#pragma once
#include "making/PageRegions.h"

struct DetailMerged {
    int merged = 0;             // regions joined to a neighbour
    int joined = 0;             // strokes drawn as one with their neighbour (see JoinsStrokes)
    int specks = 0;             // regions too small to colour, inked
    std::vector<uint8_t> inked; // the pixels of the specks inked
};

// With `merge` false (detail kept), only the regions smaller than minRegion are inked. The page's
// regions are found once, and once more only when ink was taken away.
DetailMerged MergeDetail(PaperMask& paper, const std::vector<uint8_t>& keep, int minRegion,
                         bool merge);

// The share of ink, in percent, that lies inside some 7x7 square of ink: how much of a page is
// solid black mass rather than lines.
double BlobInkPercent(const PaperMask& paper);
