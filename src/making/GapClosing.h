// Closing the gaps in a drawing's outlines, so that a fill cannot run out of its region.
//
// A gap is a narrow place in the paper, `gap` pixels or less across, between two wider parts of
// it, with a line ending beside it: a break in an outline, a line that stops short of another or
// of the page edge. The wide parts are the paper farther than (gap + 1) / 2 pixels from any
// outline (the page edge counting as one); each connected part is a core. Every paper pixel goes
// to the core it is nearest to along the paper, and where the pixels of two cores meet lies a
// line one pixel wide that would part them. It is drawn in ink when an outline ends beside it
// (an end of the outlines' skeleton, within that outline's half width and two pixels); where the
// paper only narrows between two unbroken outlines, nothing leaks and nothing is drawn. So ink is
// added only across the gaps, never along the outlines; the outline thickening afterwards makes
// the new lines as thick as the rest.
#pragma once
#include "making/PageRegions.h"

// Returns the number of gaps closed (connected lines of new ink).
int CloseGaps(PaperMask& paper, int gap);
