#include "making/EdgeTouches.h"

#include <numeric>
#include <utility>
#include <vector>

#include "pages/PageFormat.h"

namespace {

constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;
// Ink deeper than this, seen straight in from the edge, is a line running into the edge (gap
// closing takes lines up to 16 pixels thick for lines).
constexpr int TOUCH_DEPTH = 20;
// Behind the way opened along the edge at least this much ink is left of the outline.
constexpr int KEPT_RIM = 1;
// The book's outline width: deep ink narrower than this is no side of a drawing.
constexpr int LINE_WIDTH = 3;

// One side of the page: its first pixel, the step along it and the step in from it.
struct SIDE {
    int first, along, inward, length;
};
constexpr SIDE SIDES[4] = {
    {0, 1, W, W},            // top, left to right
    {(H - 1) * W, 1, -W, W}, // bottom
    {0, W, 1, H},            // left, top to bottom
    {W - 1, W, -1, H},       // right
};

// The regions merged so far; each part is named by its lowest number.
class Parts {
  public:
    explicit Parts(size_t n) : of_(n) { std::iota(of_.begin(), of_.end(), 0); }
    int Of(int a) {
        while (of_[size_t(a)] != a)
            a = of_[size_t(a)] = of_[size_t(of_[size_t(a)])];
        return a;
    }
    void Join(int a, int b) {
        a = Of(a), b = Of(b);
        if (a > b) std::swap(a, b);
        of_[size_t(b)] = a;
    }

  private:
    std::vector<int> of_;
};

// What lies behind a pixel of ink on the edge, seen straight in from it.
enum class BEHIND { BEFORE, AFTER, INSIDE, DEEP };

// Whether the ink of `side` from `begin` to `end` (pixels along it), between the regions `before`
// and `after` it, is a drawing touching the edge. Behind a touch lies, after at most TOUCH_DEPTH
// pixels of ink, the drawing's inside: a region other than the two. Where the drawing's sides rise
// from the edge (a flat top, a base standing on the edge) the ink goes deeper, then at both ends
// of its inside alike; and where its outline goes on along the edge, the region before or after
// lies behind it. So from end to end: before, deep, inside, deep, after, each but the inside
// possibly none. The end of a line running into the edge has no inside behind it, or deep ink on
// one side of it only (where it meets another line at the edge). Opening the outermost row of the
// ink must leave ink in front of every other region.
bool IsTouch(const PageRegions& r, const SIDE& side, int begin, int end, int before, int after,
             Parts& parts) {
    std::vector<BEHIND> behind;
    for (int k = begin; k < end; ++k) {
        const int edge = side.first + k * side.along;
        int depth = 0, label = -1;
        for (; depth < TOUCH_DEPTH && label < 0; ++depth)
            label = r.label[size_t(edge + depth * side.inward)];
        const int part = label < 0 ? -1 : parts.Of(label);
        if (part < 0)
            behind.push_back(BEHIND::DEEP);
        else if (part == before || part == after)
            behind.push_back(part == before ? BEHIND::BEFORE : BEHIND::AFTER);
        else if (depth <= KEPT_RIM + 1)
            return false; // the way would open into the inside
        else
            behind.push_back(BEHIND::INSIDE);
    }
    // Each kind in its run: how many of each, and that they come in order.
    size_t at = 0;
    auto count = [&](BEHIND kind) {
        const size_t from = at;
        while (at < behind.size() && behind[at] == kind)
            ++at;
        return int(at - from);
    };
    count(BEHIND::BEFORE);
    const int deepFirst = count(BEHIND::DEEP);
    const int inside = count(BEHIND::INSIDE);
    const int deepLast = count(BEHIND::DEEP);
    count(BEHIND::AFTER);
    // Ink thinner than an outline at the end of the deep part is a stray pixel of its edge.
    return at == behind.size() && inside > 0 &&
           (deepFirst >= LINE_WIDTH) == (deepLast >= LINE_WIDTH);
}

} // namespace

int OpenEdgeTouches(PaperMask& paper, PageRegions& regions) {
    Parts parts(regions.sizes.size());
    int opened = 0;
    for (const SIDE& side : SIDES)
        for (int k = 0; k < side.length;) {
            auto labelAt = [&](int i) {
                return regions.label[size_t(side.first + i * side.along)];
            };
            if (labelAt(k) >= 0) {
                ++k;
                continue;
            }
            int end = k;
            while (end < side.length && labelAt(end) < 0)
                ++end;
            // Ink that reaches a corner touches two sides: it is left as it is.
            if (k > 0 && end < side.length) {
                const int a = parts.Of(labelAt(k - 1)), b = parts.Of(labelAt(end));
                if (a != b && IsTouch(regions, side, k, end, a, b, parts)) {
                    for (int i = k; i < end; ++i) {
                        const size_t p = size_t(side.first + i * side.along);
                        paper[p] = 1, regions.label[p] = a;
                        ++regions.sizes[size_t(a)];
                    }
                    parts.Join(a, b);
                    ++opened;
                }
            }
            k = end;
        }
    if (!opened) return 0;
    // The regions numbered again: each part keeps its lowest number's place.
    std::vector<int> renumbered(regions.sizes.size(), -1);
    std::vector<int> sizes;
    for (size_t i = 0; i < regions.sizes.size(); ++i) {
        const int part = parts.Of(int(i));
        if (part == int(i)) {
            renumbered[i] = int(sizes.size());
            sizes.push_back(0);
        }
        sizes[size_t(renumbered[size_t(part)])] += regions.sizes[i];
    }
    for (int& label : regions.label)
        if (label >= 0) label = renumbered[size_t(parts.Of(label))];
    regions.sizes = std::move(sizes);
    return opened;
}
