// Where the lines of a drawing end: the ends of its skeleton, the one-pixel-wide middle lines
// that thinning leaves of the outlines.
#pragma once
#include "making/PageRegions.h"

// The outline pixels where a line ends, or a small dot lies on its own; 660x460, top row first.
// halfWidth2 holds each outline pixel's squared distance to the paper. Lines are thinned by at
// most `maxHalfWidth` pixels from each side: a thicker mass of ink is no line and has no ends.
std::vector<uint8_t> FindLineEnds(const PaperMask& paper, const std::vector<int>& halfWidth2,
                                  int maxHalfWidth);
