// Solid shapes made into outlines: a letter, a digit, a filled shape or a silhouette drawn in
// solid ink becomes its own outline at the book's width, so that the child colours the shape.
#pragma once
#include "making/PageRegions.h"

// Every area of ink thicker than a drawn line (holding a disc of SOLID_RADIUS) keeps a rim of
// LINE_WIDTH pixels and becomes paper inside; a small dot such as a pupil (its inside no larger
// than a small region) stays solid, and so does ink that holds a pixel of `stay` (a region too
// small to colour, inked). Returns how many shapes were hollowed.
int HollowSolidShapes(PaperMask& paper, const std::vector<uint8_t>& stay);
