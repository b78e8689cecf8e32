// A page's outlines as smooth closed curves: the borders of its ink, traced around the pixels and
// smoothed within half a pixel of them, so that the page can be drawn at any size as smooth as
// the drawing. The ink is what lies inside an odd number of loops.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct OutlinePoint {
    float x, y; // in the traced picture's pixels, (0,0) its top-left corner
};

using OutlineLoop = std::vector<OutlinePoint>;

struct PageOutlines {
    std::vector<OutlineLoop> loops;
};

// The borders of the ink of a picture of width x height, one byte a pixel, the top row first,
// non-zero on ink. Each border runs through the middles of its pixel edges and is smoothed so
// that it stays within half a pixel of them; corners that are corners (a turn of more than about
// 70 degrees within four pixels) are kept sharp, the picture's edge stays where it is. Ink pixels
// that touch only at a corner stay joined, as they close a region for the fill.
PageOutlines TraceOutlines(const std::vector<uint8_t>& ink, int width, int height);

// The outlines with every point scaled by `factor` (a tracing of a picture drawn larger back to
// page pixels).
PageOutlines ScaledOutlines(const PageOutlines& outlines, float factor);

// The fewest points that keep every loop within `tolerance` pixels of its tracing.
PageOutlines SimplifiedOutlines(const PageOutlines& outlines, float tolerance);
