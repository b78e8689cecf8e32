// The paper around a drawing that touches the page's edge kept one region.
//
// A drawing cropped tight touches the edge where it reaches farthest: the top of a head, the soles
// of the shoes, the tip of an ear; a drawing cropped tighter still is cut off by it. Such a touch
// or cut parts the paper beside it along the edge, so that one tap would colour only half the
// background, though past the edge the paper goes on round the drawing. A line that runs into the
// edge (a horizon, a ground line, the side of a road, a rainbow's band) goes on past it too and
// parts what it parts, and is left as it is. The two are told apart by what lies behind the ink
// where it meets the edge, seen straight in from the edge: behind a touch, after no more ink than a
// line is thick, lies the drawing's own inside, a third region; behind the outline of a drawing
// cut off, on both of its sides, its inside; behind the end of a line, one of the two regions it
// parts or more of the line.
#pragma once
#include "making/PageRegions.h"

// Joins the two regions on either side of each touch along the edge: the ink of its outermost
// pixel row becomes paper, a way one pixel wide between the two. A drawing cut off is first
// closed along the edge by a line of the book's width, the way in front of it. The regions
// joined become one in `regions`, numbered again in the order of their first pixel. Returns the
// number of touches and cuts opened.
int OpenEdgeTouches(PaperMask& paper, PageRegions& regions);
