// How easy a region is to hit: the largest square of paper it holds. A pointer that lands anywhere
// in that square fills the region, so a region whose best square is tiny is one a small hand
// misses.
#pragma once
#include <algorithm>
#include <vector>

#include "making/PageRegions.h"
#include "pages/PageFormat.h"

// For every pixel, the side of the largest square of paper centred on it (odd, 0 on an outline):
// twice the chessboard distance to the nearest outline pixel or the page edge, less one.
inline std::vector<int> PaperSquareSides(const PaperMask& paper) {
    constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;
    std::vector<int> d(paper.size());
    auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= W ? 0 : d[size_t(y * W + x)]; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            d[size_t(y * W + x)] =
                paper[size_t(y * W + x)]
                    ? 1 + std::min({at(x - 1, y), at(x - 1, y - 1), at(x, y - 1), at(x + 1, y - 1)})
                    : 0;
    auto below = [&](int x, int y) { return y >= H || x < 0 || x >= W ? 0 : d[size_t(y * W + x)]; };
    for (int y = H - 1; y >= 0; --y)
        for (int x = W - 1; x >= 0; --x) {
            int& here = d[size_t(y * W + x)];
            if (here)
                here = std::min(here, 1 + std::min({below(x + 1, y), below(x + 1, y + 1),
                                                    below(x, y + 1), below(x - 1, y + 1)}));
        }
    for (int& side : d)
        side = side ? 2 * side - 1 : 0;
    return d;
}

struct RegionSquare {
    int side; // of the largest square of paper the region holds
    int x, y; // the square's centre
};

// Per region (numbered as FindRegions numbers them), its largest square of paper.
inline std::vector<RegionSquare> LargestSquares(const PaperMask& paper,
                                                const PageRegions& regions) {
    const std::vector<int> sides = PaperSquareSides(paper);
    std::vector<RegionSquare> best(regions.sizes.size(), RegionSquare{0, 0, 0});
    for (size_t p = 0; p < paper.size(); ++p) {
        const int r = regions.label[p];
        if (r >= 0 && sides[p] > best[size_t(r)].side)
            best[size_t(r)] = {sides[p], int(p % PAGE_WIDTH), int(p / PAGE_WIDTH)};
    }
    return best;
}
