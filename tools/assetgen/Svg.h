// Hand-written SVG art from art/, rendered with librsvg.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "Canvas.h"

enum class SvgStyle {
    Colour,  // as drawn, with its fills
    LineArt, // black outlines on white paper, no antialiasing: what a page file holds
    Scenery, // as drawn, without its texts and its stars (the title page's sky as a daytime sky)
};

// Renders the drawing scaled to cover the canvas (cropping the longer side, centred).
void RenderSvg(const std::string& path, Canvas& canvas, SvgStyle style);

// A line-art rendering read as a page reads it: one byte per pixel, the top row first, non-zero
// where the pixel is light (paper) and zero on the outlines.
std::vector<uint8_t> LineArtPaper(const Canvas& canvas);
