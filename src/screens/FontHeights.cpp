#include "screens/FontHeights.h"

namespace {
// p * 96 / 72 is p * 4 / 3, which is never halfway between two whole numbers, so adding one
// before dividing by three rounds it to the nearest.
constexpr std::array<int, 73> MakeFontHeights() {
    std::array<int, 73> heights{};
    for (int p = 0; p < 73; ++p)
        heights[p] = -((p * 4 + 1) / 3);
    return heights;
}
} // namespace

const int FontPointSizes[FONT_SLOTS] = {8, 10, 11, 12, 18, 24, 36};
const std::array<int, 73> FontHeights = MakeFontHeights();
