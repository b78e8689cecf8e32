// A picture made into a page, as `pagetool make` and the parents' program make it, in one pass of
// named stages, each once: the picture read, the sheet found (a photo of a drawing), the outlines
// found (TraceLineArt: from the colours, or from the dark parts), then here the gaps closed, the
// detail merged, the outlines drawn at the book's width (solid shapes as their outlines), the
// regions counted, and the paper on both sides of a drawing that touches the page's edge joined.
#pragma once
#include "making/LineArt.h"

constexpr int DEFAULT_GAP = 6;
constexpr int DEFAULT_MIN_REGION = 150; // the rule the book's own pages keep
constexpr int MAX_GAP = 50;
constexpr int MIN_REGIONS = 2, MAX_REGIONS = 400;

struct MadePage {
    PaperMask paper;
    PageRegions regions;
    int gaps = 0;   // gaps closed
    int merged = 0; // regions fewer by merging small cells into their neighbours
    int joined = 0; // strokes too close together drawn as one
    int solids = 0; // solid shapes drawn as their outlines
    int specks = 0; // regions smaller than the smallest allowed, inked
};

// The page from the traced outlines; `gap`, `minRegion` and `merge` as `--gap`, `--min-region`
// and `--detail merge` (else keep).
MadePage MakePage(PaperMask paper, int gap, int minRegion, bool merge);

// Whether a page with this many regions is one a child can colour.
inline bool RegionCountFits(int regions) {
    return regions >= MIN_REGIONS && regions <= MAX_REGIONS;
}
