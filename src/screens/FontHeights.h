// Sizes of the dialog fonts: the seven point sizes of a font set, and character heights in pixels.
#pragma once
#include <array>

constexpr int FONT_SLOTS = 7;
extern const int FontPointSizes[FONT_SLOTS];

// Entry p is the character height of p points at 96 pixels per inch, negated so that the font
// mapper matches the character height rather than the cell height.
extern const std::array<int, 73> FontHeights;
