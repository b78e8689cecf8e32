/*
 * Pins the table that turns a point size into a negated pixel height, both at chosen sizes and by
 * way of the font set's slots.
 */
#include "screens/FontHeights.h"

#include <gtest/gtest.h>

TEST(FontHeights, NegatedPixelHeightAt96DpiRoundedToNearest) {
    const int cases[][2] = {{0, 0},    {1, -1},   {2, -3},   {4, -5},   {5, -7},
                            {8, -11},  {10, -13}, {11, -15}, {12, -16}, {18, -24},
                            {24, -32}, {36, -48}, {72, -96}};
    // 11 pt is 11 * 96 / 72 = 14.67 pixels, hence -15.
    for (const auto& c : cases)
        EXPECT_EQ(FontHeights[c[0]], c[1]) << c[0] << " pt";
}

TEST(FontHeights, EachSlotOfAFontSetHasItsHeight) {
    const int heights[FONT_SLOTS] = {-11, -13, -15, -16, -24, -32, -48};
    for (int slot = 0; slot < FONT_SLOTS; ++slot)
        EXPECT_EQ(FontHeights[FontPointSizes[slot]], heights[slot]) << "slot " << slot;
}
