#include "making/DetailMerge.h"

#include <algorithm>

#include "making/OutlineWidth.h"
#include "pages/PageFormat.h"

namespace {

constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;
// How far around a pixel of ink the regions it separates are looked for: a line this thick is
// seen from both its sides by each of its pixels.
constexpr int LINE_REACH = 3;
// A blob of ink: a square of ink this wide.
constexpr int BLOB = 7;
// Merging goes in rounds, each joining pairs of regions that no other merge of the round
// touches; this many rounds at most.
constexpr int MAX_ROUNDS = 100;

using Mask = std::vector<uint8_t>;

// Number of set pixels in every square of side `side` whose top left corner is (x, y), from a
// summed-area table; squares that reach out of the page count nothing.
class SquareCounts {
  public:
    explicit SquareCounts(const Mask& mask) : sum_(size_t((W + 1) * (H + 1)), 0) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                sum_[At(x + 1, y + 1)] = mask[size_t(y * W + x)] + sum_[At(x, y + 1)] +
                                         sum_[At(x + 1, y)] - sum_[At(x, y)];
    }
    int Count(int x, int y, int side) const {
        const int x1 = std::min(W, x + side), y1 = std::min(H, y + side);
        x = std::max(0, x), y = std::max(0, y);
        if (x >= x1 || y >= y1) return 0;
        return sum_[At(x1, y1)] - sum_[At(x, y1)] - sum_[At(x1, y)] + sum_[At(x, y)];
    }

  private:
    static size_t At(int x, int y) { return size_t(y * (W + 1) + x); }
    std::vector<int> sum_;
};

// The pixels of `mask` that lie in a square of side `side` all set (inside the page).
Mask InFullSquares(const Mask& mask, int side) {
    const SquareCounts counts(mask);
    Mask corner(mask.size(), 0); // top left corners of full squares
    for (int y = 0; y + side <= H; ++y)
        for (int x = 0; x + side <= W; ++x)
            corner[size_t(y * W + x)] = counts.Count(x, y, side) == side * side;
    const SquareCounts corners(corner);
    Mask in(mask.size(), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            in[size_t(y * W + x)] = corners.Count(x - side + 1, y - side + 1, side) > 0;
    return in;
}

// Every pixel within `reach` (in a square) of a set one.
Mask Grown(const Mask& mask, int reach) {
    const SquareCounts counts(mask);
    Mask grown(mask.size(), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            grown[size_t(y * W + x)] = counts.Count(x - reach, y - reach, 2 * reach + 1) > 0;
    return grown;
}

Mask InkOf(const PaperMask& paper) {
    Mask ink(paper.size());
    for (size_t p = 0; p < paper.size(); ++p)
        ink[p] = !paper[p];
    return ink;
}

// The regions within LINE_REACH of the pixel, up to three of them; returns how many.
int RegionsAround(const PageRegions& r, int p, int found[3]) {
    const int x = p % W, y = p / W;
    int n = 0;
    for (int ny = std::max(0, y - LINE_REACH); ny <= std::min(H - 1, y + LINE_REACH); ++ny)
        for (int nx = std::max(0, x - LINE_REACH); nx <= std::min(W - 1, x + LINE_REACH); ++nx) {
            const int label = r.label[size_t(ny * W + nx)];
            if (label < 0 || std::find(found, found + n, label) != found + n) continue;
            if (n == 3) return n;
            found[n++] = label;
        }
    return n;
}

// The ink between two regions and nothing else: each pixel's pair of regions, the smaller first.
struct Between {
    int a, b, pixel;
    bool operator<(const Between& o) const {
        return a != o.a ? a < o.a : b != o.b ? b < o.b : pixel < o.pixel;
    }
};

// Whether taking away `pixels` joins region a and region b: a four-neighbour path through them
// from a pixel beside a to one beside b.
bool Joins(const std::vector<int>& pixels, int a, int b, const PageRegions& r, Mask& member) {
    for (int p : pixels)
        member[size_t(p)] = 1;
    auto beside = [&](int p, int region) {
        const int x = p % W;
        return (x > 0 && r.label[size_t(p - 1)] == region) ||
               (x < W - 1 && r.label[size_t(p + 1)] == region) ||
               (p >= W && r.label[size_t(p - W)] == region) ||
               (p + W < W * H && r.label[size_t(p + W)] == region);
    };
    std::vector<int> queue;
    for (int p : pixels)
        if (beside(p, a)) queue.push_back(p), member[size_t(p)] = 2;
    bool joined = false;
    for (size_t head = 0; head < queue.size() && !joined; ++head) {
        const int p = queue[head], x = p % W;
        joined = beside(p, b);
        const int next[4] = {x > 0 ? p - 1 : -1, x < W - 1 ? p + 1 : -1, p - W, p + W};
        for (int q : next)
            if (q >= 0 && q < W * H && member[size_t(q)] == 1)
                member[size_t(q)] = 2, queue.push_back(q);
    }
    for (int p : pixels)
        member[size_t(p)] = 0;
    return joined;
}

// One round: returns the number of borders taken away; `regions` is how many there were before.
// Small cells that border each other are texture (feathers, scales, bricks, the strips between
// hatching strokes): the lines between them all go at once, so that a grid of them becomes one
// region rather than a mosaic of clumps just over the minimum, and the outline around the texture
// stays, since none of its cells has to join the region outside. A small region with no small
// neighbour it can join (or whose lines to them are too thick) joins the neighbour it shares the
// longest border with, smallest first; a small neighbour takes part in one such merge a round.
int MergeRound(PaperMask& paper, const Mask& keep, int minRegion, Mask& member, Mask& removed,
               size_t& regions) {
    const PageRegions r = FindRegions(paper);
    const size_t n = regions = r.sizes.size();
    PaperMask thick = paper;
    ThickenOutlines(thick);
    std::vector<int> lasting(n, 0); // pixels of each region still paper once thickened
    for (size_t p = 0; p < paper.size(); ++p)
        if (r.label[p] >= 0 && thick[p]) ++lasting[size_t(r.label[p])];
    std::vector<uint8_t> small(n, 0);
    Mask inSmall(paper.size(), 0);
    bool any = false;
    for (size_t i = 0; i < n; ++i)
        any |= small[i] = lasting[i] < minRegion;
    if (!any) return 0;
    for (size_t p = 0; p < paper.size(); ++p)
        inSmall[p] = r.label[p] >= 0 && small[size_t(r.label[p])];
    const Mask nearSmall = Grown(inSmall, LINE_REACH);

    std::vector<Between> between;
    for (int p = 0; p < W * H; ++p) {
        int found[3];
        if (paper[size_t(p)] || keep[size_t(p)] || !nearSmall[size_t(p)] ||
            RegionsAround(r, p, found) != 2 ||
            !(small[size_t(found[0])] || small[size_t(found[1])]))
            continue;
        between.push_back({std::min(found[0], found[1]), std::max(found[0], found[1]), p});
    }
    std::sort(between.begin(), between.end());
    // Each border: its two regions, its run in `between`, and how long it is along each side.
    struct Border {
        int a, b;
        size_t begin, end;
        int length[2] = {0, 0};
    };
    std::vector<Border> borders;
    for (size_t i = 0; i < between.size();) {
        Border border{between[i].a, between[i].b, i, i};
        for (; border.end < between.size() && between[border.end].a == border.a &&
               between[border.end].b == border.b;
             ++border.end) {
            const int p = between[border.end].pixel, x = p % W;
            for (int side = 0; side < 2; ++side) {
                const int region = side ? border.b : border.a;
                border.length[side] += (x > 0 && r.label[size_t(p - 1)] == region) ||
                                       (x < W - 1 && r.label[size_t(p + 1)] == region) ||
                                       (p >= W && r.label[size_t(p - W)] == region) ||
                                       (p + W < W * H && r.label[size_t(p + W)] == region);
            }
        }
        i = border.end;
        borders.push_back(border);
    }

    std::vector<int> pixels;
    auto merge = [&](const Border& border) {
        pixels.clear();
        for (size_t i = border.begin; i < border.end; ++i)
            pixels.push_back(between[i].pixel);
        if (!Joins(pixels, border.a, border.b, r, member)) return false;
        for (int p : pixels)
            paper[size_t(p)] = removed[size_t(p)] = 1;
        return true;
    };
    int merges = 0;
    std::vector<uint8_t> joined(n, 0);
    for (const Border& border : borders)
        if (small[size_t(border.a)] && small[size_t(border.b)] && merge(border))
            joined[size_t(border.a)] = joined[size_t(border.b)] = 1, ++merges;
    // Per small region: (minus the border's length along its side, border).
    std::vector<std::vector<std::pair<int, size_t>>> choicesOf(n);
    std::vector<int> order;
    for (size_t k = 0; k < borders.size(); ++k)
        for (int side = 0; side < 2; ++side) {
            const int a = side ? borders[k].b : borders[k].a;
            if (small[size_t(a)] && !joined[size_t(a)])
                choicesOf[size_t(a)].push_back({-borders[k].length[side], k});
        }
    for (size_t a = 0; a < n; ++a)
        if (!choicesOf[a].empty()) order.push_back(int(a));
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return lasting[size_t(a)] != lasting[size_t(b)] ? lasting[size_t(a)] < lasting[size_t(b)]
                                                        : a < b;
    });
    for (const int a : order) {
        if (joined[size_t(a)]) continue;
        std::vector<std::pair<int, size_t>>& own = choicesOf[size_t(a)];
        std::sort(own.begin(), own.end());
        for (const auto& [length, k] : own) {
            const int b = borders[k].a == a ? borders[k].b : borders[k].a;
            if ((small[size_t(b)] && joined[size_t(b)]) || !merge(borders[k])) continue;
            joined[size_t(a)] = joined[size_t(b)] = 1;
            ++merges;
            break;
        }
    }
    return merges;
}

// What merging leaves of the lines it took away: the crossings where several small cells met,
// ink now inside one region that touches the ink taken. Ink thicker than the lines merging takes
// away stays (a pupil that touched a cell's outline is the drawing's own).
void DropLeftovers(PaperMask& paper, const Mask& removed) {
    const PageRegions r = FindRegions(paper);
    const Mask ink = InkOf(paper), thick = InFullSquares(ink, LINE_REACH + 1);
    Mask seen(paper.size(), 0);
    std::vector<int> part;
    for (int start = 0; start < W * H; ++start) {
        if (!ink[size_t(start)] || seen[size_t(start)]) continue;
        part.assign(1, start);
        seen[size_t(start)] = 1;
        bool inOne = true, touched = false;
        int region = -1;
        for (size_t i = 0; i < part.size(); ++i) {
            const int p = part[i], x = p % W, y = p / W;
            inOne = inOne && !thick[size_t(p)];
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy, q = ny * W + nx;
                    if (nx < 0 || nx >= W || ny < 0 || ny >= H) continue;
                    touched = touched || removed[size_t(q)];
                    if (ink[size_t(q)]) {
                        if (!seen[size_t(q)]) seen[size_t(q)] = 1, part.push_back(q);
                    } else if (region < 0 || region == r.label[size_t(q)]) {
                        region = r.label[size_t(q)];
                    } else {
                        inOne = false;
                    }
                }
        }
        if (inOne && touched)
            for (int p : part)
                paper[size_t(p)] = 1;
    }
}

} // namespace

int MergeSmallRegions(PaperMask& paper, const std::vector<uint8_t>& keep, int minRegion) {
    Mask member(paper.size(), 0), removed(paper.size(), 0);
    size_t before = 0, after = 0;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        const int borders = MergeRound(paper, keep, minRegion, member, removed, after);
        if (!round) before = after;
        if (!borders) break;
        if (round + 1 == MAX_ROUNDS) after = FindRegions(paper).sizes.size();
    }
    if (after < before) DropLeftovers(paper, removed);
    return int(before - after);
}

int DropFusingStrokes(PaperMask& paper, const std::vector<uint8_t>& keep) {
    PaperMask thick = paper;
    ThickenOutlines(thick);
    const Mask ink = InkOf(paper);
    const Mask fused = InFullSquares(InkOf(thick), BLOB);
    // The drawing's own solid ink, and the ring that thickening adds around it.
    const Mask solid = Grown(InFullSquares(ink, BLOB), 2);
    // Lines thicker than two pixels are outlines meant to be there.
    const Mask thickLine = InFullSquares(ink, 3);
    const PageRegions r = FindRegions(paper);
    std::vector<int> dropped;
    for (int p = 0; p < W * H; ++p) {
        int found[3];
        if (ink[size_t(p)] && fused[size_t(p)] && !solid[size_t(p)] && !thickLine[size_t(p)] &&
            !keep[size_t(p)] && RegionsAround(r, p, found) == 1)
            dropped.push_back(p);
    }
    for (int p : dropped)
        paper[size_t(p)] = 1;
    return int(dropped.size());
}

double BlobInkPercent(const PaperMask& paper) {
    const Mask ink = InkOf(paper);
    const Mask blob = InFullSquares(ink, BLOB);
    size_t inked = 0, inBlobs = 0;
    for (size_t p = 0; p < ink.size(); ++p)
        inked += ink[p], inBlobs += ink[p] && blob[p];
    return inked ? 100.0 * double(inBlobs) / double(inked) : 0.0;
}
