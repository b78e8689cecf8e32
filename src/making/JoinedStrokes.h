// Whether paper inked between strokes made two strokes one, as a parent would say it.
//
// A thread of paper between two thickened strokes, or a sliver of a region between two strokes
// drawn close together, is inked so that they become one stroke. Where two strokes meet at a
// shallow angle, or a curve touches a line, the same inking only fills the narrow wedge of the
// junction, which every drawing has; and a stroke close to the page's edge has the edge, not a
// stroke, on its other side. Those fill a corner or a margin; they join no strokes.
#pragma once
#include <vector>

// The paper lies along the strokes for at least this many page pixels: two strokes side by side
// for a short way (the two sides of a leg, of a ring). A wedge between lines that meet at 5
// degrees or more, or between a circle and a line it touches, is shorter.
constexpr int JOINED_LENGTH = 24;

// Whether the inked paper `part` (page pixel indices in any order, one eight-connected piece)
// joined two strokes: it runs at least JOINED_LENGTH along them, away from the page's edge.
bool JoinsStrokes(const std::vector<int>& part);
