#include "making/SolidShapes.h"

#include "making/DistanceMap.h"
#include "pages/PageFormat.h"

namespace {

constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;
// The rim a hollowed shape keeps: the book's outline width.
constexpr int LINE_WIDTH = 3;
// Ink holding a disc of this radius is no drawn line: the thickest lines that gap closing takes
// for lines have half this width.
constexpr int SOLID_RADIUS = 9;
// A dot whose inside would be smaller than this stays solid: a pupil, a full stop.
constexpr int SMALLEST_INSIDE = 150;

} // namespace

int HollowSolidShapes(PaperMask& paper, const std::vector<uint8_t>& stay) {
    // Distance to the paper; the page's outside counts as paper here, so that a shape cut off by
    // the edge keeps its rim there too.
    std::vector<uint8_t> ringed(paper.size());
    for (size_t p = 0; p < paper.size(); ++p)
        ringed[p] = paper[p];
    const std::vector<int> d2 = SquaredDistanceTo(ringed);
    constexpr int RIM2 = LINE_WIDTH * LINE_WIDTH, SOLID2 = SOLID_RADIUS * SOLID_RADIUS;
    // The insides: ink deeper than the rim, in four-neighbour parts.
    std::vector<int> part(paper.size(), 0), stack, pixels;
    int hollowed = 0, next = 0;
    for (int start = 0; start < W * H; ++start) {
        if (paper[size_t(start)] || d2[size_t(start)] <= RIM2 || part[size_t(start)]) continue;
        part[size_t(start)] = ++next;
        stack.assign(1, start);
        pixels.clear();
        bool solid = false, kept = false;
        while (!stack.empty()) {
            const int p = stack.back(), x = p % W;
            stack.pop_back();
            pixels.push_back(p);
            solid = solid || d2[size_t(p)] >= SOLID2;
            kept = kept || stay[size_t(p)];
            const int around[4] = {x > 0 ? p - 1 : -1, x < W - 1 ? p + 1 : -1, p - W, p + W};
            for (int q : around)
                if (q >= 0 && q < W * H && !paper[size_t(q)] && d2[size_t(q)] > RIM2 &&
                    !part[size_t(q)])
                    part[size_t(q)] = next, stack.push_back(q);
        }
        if (!solid || kept || int(pixels.size()) < SMALLEST_INSIDE) continue;
        for (int p : pixels)
            paper[size_t(p)] = 1;
        ++hollowed;
    }
    return hollowed;
}
