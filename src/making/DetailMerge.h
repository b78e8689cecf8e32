// Fine detail simplified instead of blackened: cells too small for a small hand join a neighbour,
// and strokes that thickening would fuse into a solid mass are dropped.
//
// Both work on thin ink only: a pixel of ink can go when every region within LINE_REACH pixels of
// it (a 7x7 square around it) is one of the two regions being joined, so lines up to three pixels
// thick come away whole while thicker ink (a pupil, a shadow the drawing shows as black) stays,
// and no removal ever opens a way into a third region. Ink in `keep` (the lines that gap closing
// has just drawn) never goes.
#pragma once
#include "making/PageRegions.h"

// Merges every region that would be smaller than minRegion once the outlines are thickened into
// the neighbour it shares the longest border with, by taking away the ink between the two alone;
// smallest first, until every region is large enough or the rest cannot be merged (their border
// is thick ink or ink to keep). Returns how many regions fewer there are.
int MergeSmallRegions(PaperMask& paper, const std::vector<uint8_t>& keep, int minRegion);

// Takes away the thin strokes inside one region (hatching, dense parallel lines) that thickening
// would fuse into solid ink the drawing does not show: ink that would come to lie inside a 7x7
// square of ink after thickening, away from the drawing's own solid ink. Returns the pixels taken.
int DropFusingStrokes(PaperMask& paper, const std::vector<uint8_t>& keep);

// The share of ink, in percent, that lies inside some 7x7 square of ink: how much of a page is
// solid black mass rather than lines.
double BlobInkPercent(const PaperMask& paper);
