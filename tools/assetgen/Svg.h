// Hand-written SVG art from art/, rendered with librsvg.
#pragma once
#include <string>
#include "Canvas.h"

enum class SvgStyle {
    Colour,  // as drawn, with its fills
    LineArt, // black outlines on white paper, no antialiasing: what a page file holds
};

// Renders the drawing scaled to cover the canvas (cropping the longer side, centred).
void RenderSvg(const std::string& path, Canvas& canvas, SvgStyle style);
