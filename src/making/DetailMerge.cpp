#include "making/DetailMerge.h"

#include <algorithm>

#include "making/JoinedStrokes.h"
#include "making/OutlineWidth.h"
#include "pages/PageFormat.h"

namespace {

constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;
// How far around a pixel of ink the regions it separates are looked for: a line this thick is
// seen from both its sides by each of its pixels.
constexpr int LINE_REACH = 3;
// A blob of ink: a square of ink this wide.
constexpr int BLOB = 7;
// A region a small hand can hit holds a square of paper this wide, as the book's own pages do.
constexpr int HIT = 11;
// A sliver: a region no point of which lies farther than this from its outline (so at most about
// twice as wide), and this many times longer than wide: the space between two strokes rather than
// a small cell.
constexpr int SLIVER_DEPTH = 3, SLIVER_LENGTH = 4;

using Mask = std::vector<uint8_t>;

// The eight neighbours clockwise from the one above: (dx, dy).
constexpr int AROUND[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
// An end of a leftover spur has at most this many neighbours of ink, in one run: as at the end
// of a line two pixels wide where it meets a wider piece.
constexpr int LEFTOVER_END = 4;
// A crossing that merging leaves floating has at most this many pixels.
constexpr size_t LEFTOVER = 100;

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

// The regions a small hand can hit: those holding a square of HIT x HIT paper pixels.
std::vector<uint8_t> Hittable(const PaperMask& paper, const PageRegions& r) {
    const Mask in = InFullSquares(paper, HIT);
    std::vector<uint8_t> hittable(r.sizes.size(), 0);
    for (size_t p = 0; p < paper.size(); ++p)
        if (in[p] && r.label[p] >= 0) hittable[size_t(r.label[p])] = 1;
    return hittable;
}

// Of each small region, how far in its middle lies from its outline: the largest squared
// distance from ink (or the page's outside), up to SLIVER_DEPTH^2, and SLIVER_DEPTH^2 + 1 for a
// region deeper than that, which is no sliver. Only the ink that near is looked at, nearest first.
std::vector<int> Depths(const PaperMask& paper, const PageRegions& r,
                        const std::vector<uint8_t>& small) {
    constexpr int DEEP = SLIVER_DEPTH * SLIVER_DEPTH + 1;
    struct Offset {
        int dx, dy, d2;
    };
    std::vector<Offset> near;
    for (int dy = -SLIVER_DEPTH; dy <= SLIVER_DEPTH; ++dy)
        for (int dx = -SLIVER_DEPTH; dx <= SLIVER_DEPTH; ++dx)
            if (const int d2 = dx * dx + dy * dy; d2 > 0 && d2 < DEEP) near.push_back({dx, dy, d2});
    std::sort(near.begin(), near.end(),
              [](const Offset& a, const Offset& b) { return a.d2 < b.d2; });
    std::vector<int> depth(r.sizes.size(), 0);
    for (int p = 0; p < W * H; ++p) {
        const int label = r.label[size_t(p)];
        if (label < 0 || !small[size_t(label)] || depth[size_t(label)] == DEEP) continue;
        const int x = p % W, y = p / W;
        int d2 = DEEP;
        for (const Offset& o : near) {
            const int nx = x + o.dx, ny = y + o.dy;
            if (nx < 0 || nx >= W || ny < 0 || ny >= H || !paper[size_t(ny * W + nx)]) {
                d2 = o.d2;
                break;
            }
        }
        depth[size_t(label)] = std::max(depth[size_t(label)], d2);
    }
    return depth;
}

// What merging leaves of the lines it took away: short spurs where a line met one that stays (an
// outline), and the crossings where several small cells met. Spurs are pruned from their ends,
// pixel by pixel: a pixel of thin ink whose ink neighbours are one run (or none) has paper of one
// region all round it, so taking it away joins nothing. A crossing left floating, small, with no
// paper inside it, parts nothing either and goes whole. Ink to keep and ink thicker than the
// lines merging takes away stay.
void DropLeftovers(PaperMask& paper, const Mask& keep, const Mask& removed) {
    const Mask near = Grown(removed, 2 * LINE_REACH);
    const Mask thick = InFullSquares(InkOf(paper), LINE_REACH + 1);
    auto inked = [&](int x, int y) {
        return x < 0 || x >= W || y < 0 || y >= H || !paper[size_t(y * W + x)];
    };
    std::vector<int> ends;
    for (int step = 0; step <= 2 * LINE_REACH; ++step) {
        ends.clear();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int p = y * W + x;
                if (paper[size_t(p)] || !near[size_t(p)] || keep[size_t(p)] || thick[size_t(p)])
                    continue;
                int ring[8], set = 0, rises = 0;
                for (int i = 0; i < 8; ++i)
                    set += ring[i] = inked(x + AROUND[i][0], y + AROUND[i][1]);
                for (int i = 0; i < 8; ++i)
                    rises += !ring[i] && ring[(i + 1) % 8];
                if (set <= LEFTOVER_END && rises <= 1) ends.push_back(p);
            }
        if (ends.empty()) break;
        for (int p : ends)
            paper[size_t(p)] = 1;
    }
    Mask seen(paper.size(), 0);
    std::vector<int> part;
    for (int start = 0; start < W * H; ++start) {
        if (paper[size_t(start)] || seen[size_t(start)] || !near[size_t(start)]) continue;
        part.assign(1, start);
        seen[size_t(start)] = 1;
        bool floating = true;
        int x0 = W, y0 = H, x1 = -1, y1 = -1;
        for (size_t i = 0; i < part.size(); ++i) {
            const int p = part[i], x = p % W, y = p / W;
            floating = floating && near[size_t(p)] && !keep[size_t(p)] && !thick[size_t(p)] &&
                       part.size() <= LEFTOVER;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            for (const auto& [dx, dy] : AROUND) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || nx >= W || ny < 0 || ny >= H) {
                    floating = false;
                    continue;
                }
                const int q = ny * W + nx;
                if (!paper[size_t(q)] && !seen[size_t(q)]) seen[size_t(q)] = 1, part.push_back(q);
            }
        }
        if (!floating) continue;
        // No paper inside: every paper pixel of the box around it is reached from the box's edge.
        const int bw = x1 - x0 + 3, bh = y1 - y0 + 3;
        Mask outside(size_t(bw * bh), 0);
        std::vector<int> queue(1, 0);
        outside[0] = 1;
        auto paperAt = [&](int bx, int by) {
            const int x = x0 - 1 + bx, y = y0 - 1 + by;
            return !inked(x, y) || std::find(part.begin(), part.end(), y * W + x) == part.end();
        };
        size_t reached = 1, paperInBox = 0;
        for (int by = 0; by < bh; ++by)
            for (int bx = 0; bx < bw; ++bx)
                paperInBox += paperAt(bx, by);
        for (size_t head = 0; head < queue.size(); ++head) {
            const int bx = queue[head] % bw, by = queue[head] / bw;
            const int next[4][2] = {{bx - 1, by}, {bx + 1, by}, {bx, by - 1}, {bx, by + 1}};
            for (const auto& [nx, ny] : next)
                if (nx >= 0 && nx < bw && ny >= 0 && ny < bh && !outside[size_t(ny * bw + nx)] &&
                    paperAt(nx, ny))
                    outside[size_t(ny * bw + nx)] = 1, queue.push_back(ny * bw + nx), ++reached;
        }
        if (reached == paperInBox)
            for (int p : part)
                paper[size_t(p)] = 1;
    }
}

} // namespace

DetailMerged MergeDetail(PaperMask& paper, const std::vector<uint8_t>& keep, int minRegion,
                         bool merge) {
    DetailMerged done;
    const PageRegions r = FindRegions(paper);
    const size_t n = r.sizes.size();
    // Each region as it will be once the outlines are thickened: how much of it is left, and
    // whether a small hand can still hit it.
    PaperMask thick = paper;
    ThickenOutlines(thick);
    std::vector<int> lasting(n, 0);
    for (size_t p = 0; p < paper.size(); ++p)
        if (r.label[p] >= 0 && thick[p]) ++lasting[size_t(r.label[p])];
    const std::vector<uint8_t> hittable = Hittable(thick, r);
    std::vector<uint8_t> small(n, 0);
    for (size_t i = 0; i < n; ++i)
        small[i] = lasting[i] < minRegion || (merge && !hittable[i]);
    std::vector<uint8_t> inked(n, 0), sliver(n, 0);
    done.inked.assign(paper.size(), 0);
    auto ink = [&](const std::vector<uint8_t>& which) {
        for (size_t p = 0; p < paper.size(); ++p)
            if (r.label[p] >= 0 && which[size_t(r.label[p])])
                paper[p] = 0, done.inked[p] = !sliver[size_t(r.label[p])];
    };
    if (!merge) {
        // Detail kept: only what would be too small to colour at all is inked.
        for (size_t i = 0; i < n; ++i)
            done.specks += inked[i] = small[i];
        ink(inked);
        return done;
    }

    // A sliver between two strokes drawn close together is no region but the space inside one
    // stroke: it is inked, so that the two are drawn as one stroke, and neither is lost.
    const std::vector<int> depth = Depths(paper, r, small);
    for (size_t i = 0; i < n; ++i)
        if (small[i] && depth[i] <= SLIVER_DEPTH * SLIVER_DEPTH &&
            r.sizes[i] >= SLIVER_LENGTH * 4 * std::max(depth[i], 1))
            inked[i] = sliver[i] = 1;
    // Only a sliver that runs along its strokes joined two of them; a short one is a corner filled.
    std::vector<std::vector<int>> sliverPixels(n);
    for (int p = 0; p < W * H; ++p)
        if (r.label[size_t(p)] >= 0 && sliver[size_t(r.label[size_t(p)])])
            sliverPixels[size_t(r.label[size_t(p)])].push_back(p);
    for (const std::vector<int>& pixels : sliverPixels)
        done.joined += !pixels.empty() && JoinsStrokes(pixels) ? 2 : 0;

    // The other small cells join a neighbour by taking away the line between them alone. Small
    // cells that border each other are texture (feathers, scales, bricks): the lines between them
    // all go, so that a grid of them becomes one region and the outline around it stays. A small
    // cell with no small neighbour joins the neighbour it shares the longest border with.
    Mask inSmall(paper.size(), 0), member(paper.size(), 0), removed(paper.size(), 0);
    for (size_t p = 0; p < paper.size(); ++p)
        inSmall[p] = r.label[p] >= 0 && small[size_t(r.label[p])] && !inked[size_t(r.label[p])];
    const Mask nearSmall = Grown(inSmall, LINE_REACH);
    std::vector<Between> between;
    for (int p = 0; p < W * H; ++p) {
        int found[3];
        if (paper[size_t(p)] || keep[size_t(p)] || !nearSmall[size_t(p)] ||
            RegionsAround(r, p, found) != 2)
            continue;
        const int a = std::min(found[0], found[1]), b = std::max(found[0], found[1]);
        if (inked[size_t(a)] || inked[size_t(b)] || !(small[size_t(a)] || small[size_t(b)]))
            continue;
        between.push_back({a, b, p});
    }
    std::sort(between.begin(), between.end());
    struct Border {
        int a, b;
        size_t begin, end;
        int length[2] = {0, 0}; // along each side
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
    // Which region each has become part of, to count the regions fewer.
    std::vector<int> partOf(n);
    for (size_t i = 0; i < n; ++i)
        partOf[i] = int(i);
    auto find = [&](int a) {
        while (partOf[size_t(a)] != a)
            a = partOf[size_t(a)] = partOf[size_t(partOf[size_t(a)])];
        return a;
    };
    std::vector<int> pixels;
    auto takeAway = [&](const Border& border) {
        pixels.clear();
        for (size_t i = border.begin; i < border.end; ++i)
            pixels.push_back(between[i].pixel);
        if (!Joins(pixels, border.a, border.b, r, member)) return false;
        for (int p : pixels)
            paper[size_t(p)] = removed[size_t(p)] = 1;
        const int a = find(border.a), b = find(border.b);
        if (a != b) partOf[size_t(a)] = b, ++done.merged;
        return true;
    };
    std::vector<uint8_t> joined(n, 0);
    for (const Border& border : borders)
        if (small[size_t(border.a)] && small[size_t(border.b)] && takeAway(border))
            joined[size_t(border.a)] = joined[size_t(border.b)] = 1;
    std::vector<std::vector<std::pair<int, size_t>>> choicesOf(n); // (-length, border)
    for (size_t k = 0; k < borders.size(); ++k)
        for (int side = 0; side < 2; ++side) {
            const int a = side ? borders[k].b : borders[k].a;
            if (small[size_t(a)] && !joined[size_t(a)])
                choicesOf[size_t(a)].push_back({-borders[k].length[side], k});
        }
    std::vector<int> order;
    for (size_t a = 0; a < n; ++a)
        if (small[a] && !inked[a] && !joined[a]) order.push_back(int(a));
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
            if (small[size_t(b)] && joined[size_t(b)]) continue;
            if (!takeAway(borders[k])) continue;
            joined[size_t(a)] = joined[size_t(b)] = 1;
            break;
        }
        // A cell too small to colour that could join nothing is inked.
        if (!joined[size_t(a)] && r.sizes[size_t(a)] < minRegion)
            inked[size_t(a)] = 1, ++done.specks;
    }
    ink(inked);
    if (done.merged) DropLeftovers(paper, keep, removed);
    return done;
}

double BlobInkPercent(const PaperMask& paper) {
    const Mask ink = InkOf(paper);
    const Mask blob = InFullSquares(ink, BLOB);
    size_t inked = 0, inBlobs = 0;
    for (size_t p = 0; p < ink.size(); ++p)
        inked += ink[p], inBlobs += ink[p] && blob[p];
    return inked ? 100.0 * double(inBlobs) / double(inked) : 0.0;
}
