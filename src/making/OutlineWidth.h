// Outlines at least three pixels thick, as on the book's own pages.
#pragma once
#include "making/PageRegions.h"

// An outline pixel is thick enough when it lies in a three-by-three square of outline (the outside
// of the page counting as outline). Every other outline pixel spreads one pixel all round, which
// makes a one-pixel line three pixels wide and leaves thicker lines as they are.
void ThickenOutlines(PaperMask& paper);

// Two strokes drawn too close together to keep apart, once thickened, leave a thread of paper one
// or two pixels wide between them: it is inked, so that they are drawn as one stroke. Returns in
// how many places strokes were joined (see JoinsStrokes): the threads in the wedges of junctions
// and beside the page's edge are inked too, and not counted.
int JoinCloseStrokes(PaperMask& paper);
