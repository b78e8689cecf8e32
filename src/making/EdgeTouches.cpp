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
// The book's outline width: the line that closes a drawing cut off by the edge, and the least
// deep ink that is a side of a drawing rising from the edge.
constexpr int LINE_WIDTH = 3;
// A drawing cut off by the edge over more than this share of the side is a part of a scene.
constexpr int MOST_CUT = 4; // a quarter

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

// The regions joined so far, each part named by its lowest number, with the pixels of the page's
// edge its regions held at first (a part of two regions touches the edge in two places at least).
class Parts {
  public:
    explicit Parts(const PageRegions& regions) : of_(regions.sizes.size()), onEdge_(of_.size()) {
        std::iota(of_.begin(), of_.end(), 0);
        for (int p = 0; p < W * H; ++p) {
            const int x = p % W, y = p / W, label = regions.label[size_t(p)];
            if ((x == 0 || y == 0 || x == W - 1 || y == H - 1) && label >= 0)
                ++onEdge_[size_t(label)];
        }
    }
    int Of(int a) {
        while (of_[size_t(a)] != a)
            a = of_[size_t(a)] = of_[size_t(of_[size_t(a)])];
        return a;
    }
    void Join(int a, int b) {
        a = Of(a), b = Of(b);
        if (a > b) std::swap(a, b);
        of_[size_t(b)] = a;
        onEdge_[size_t(a)] += onEdge_[size_t(b)];
    }
    int OnEdge(int part) const { return onEdge_[size_t(part)]; }

  private:
    std::vector<int> of_, onEdge_;
};

// A run of ink along one side, from `begin` to `end` (pixels along it), between the parts before
// and after it.
struct RUN {
    int begin, end, before, after;
};

// What lies behind a pixel of ink on the edge, seen straight in from it.
enum class BEHIND { BEFORE, AFTER, INSIDE, DEEP };

class Edge {
  public:
    Edge(PaperMask& paper, PageRegions& regions, const SIDE& side)
        : paper_(paper), r_(regions), side_(side) {}

    // The runs of ink along the side; ink that reaches a corner touches two sides and is left.
    std::vector<RUN> Runs() const {
        std::vector<RUN> runs;
        for (int k = 0; k < side_.length;) {
            if (Label(k, 0) >= 0) {
                ++k;
                continue;
            }
            int end = k;
            while (end < side_.length && Label(end, 0) < 0)
                ++end;
            if (k > 0 && end < side_.length)
                runs.push_back({k, end, Label(k - 1, 0), Label(end, 0)});
            k = end;
        }
        return runs;
    }

    // What lies behind each pixel of the run, and how deep in (where it is not DEEP).
    std::vector<BEHIND> Behind(const RUN& run, Parts& parts, std::vector<int>* depths) const {
        std::vector<BEHIND> behind;
        for (int k = run.begin; k < run.end; ++k) {
            int depth = 0;
            while (depth < TOUCH_DEPTH && Label(k, depth) < 0)
                ++depth;
            const int part = depth < TOUCH_DEPTH ? parts.Of(Label(k, depth)) : -1;
            behind.push_back(part < 0             ? BEHIND::DEEP
                             : part == run.before ? BEHIND::BEFORE
                             : part == run.after  ? BEHIND::AFTER
                                                  : BEHIND::INSIDE);
            if (depths) depths->push_back(depth);
        }
        return behind;
    }

    int Label(int k, int depth) const { return r_.label[At(k, depth)]; }

    // The pixel becomes paper of the part, or ink.
    void Set(int k, int depth, int part) {
        const size_t p = At(k, depth);
        if (r_.label[p] >= 0) --r_.sizes[size_t(r_.label[p])];
        if (part >= 0) ++r_.sizes[size_t(part)];
        paper_[p] = part >= 0, r_.label[p] = part;
    }

  private:
    size_t At(int k, int depth) const {
        return size_t(side_.first + k * side_.along + depth * side_.inward);
    }
    PaperMask& paper_;
    PageRegions& r_;
    const SIDE& side_;
};

// How many of `kind` follow from `at` on, which moves past them.
int CountOf(const std::vector<BEHIND>& behind, size_t& at, BEHIND kind) {
    const size_t from = at;
    while (at < behind.size() && behind[at] == kind)
        ++at;
    return int(at - from);
}

// Whether a run is a drawing touching the edge. Behind a touch lies, after at most TOUCH_DEPTH
// pixels of ink, the drawing's inside: a region other than the two. Where the drawing's sides
// rise from the edge (a flat top, a base standing on the edge) the ink goes deeper, then at both
// ends of its inside alike; and where its outline goes on along the edge, the region before or
// after lies behind it. So from end to end: before, deep, inside, deep, after, each but the inside
// possibly none. The end of a line running into the edge has no inside behind it, or deep ink on
// one side of it only (where it meets another line at the edge). Opening the outermost row of the
// ink must leave ink in front of the inside.
bool IsTouch(const std::vector<BEHIND>& behind, const std::vector<int>& depths) {
    for (size_t i = 0; i < behind.size(); ++i)
        if (behind[i] == BEHIND::INSIDE && depths[i] < 2) return false;
    size_t at = 0;
    CountOf(behind, at, BEHIND::BEFORE);
    const int deepFirst = CountOf(behind, at, BEHIND::DEEP);
    const int inside = CountOf(behind, at, BEHIND::INSIDE);
    const int deepLast = CountOf(behind, at, BEHIND::DEEP);
    CountOf(behind, at, BEHIND::AFTER);
    // Deep ink thinner than an outline is a stray pixel of the edge of the outline.
    return at == behind.size() && inside > 0 &&
           (deepFirst >= LINE_WIDTH) == (deepLast >= LINE_WIDTH);
}

// Whether the outline of a drawing runs into the edge at one run and out at the next, its inside
// between them: behind either run lies that inside (and, where the outline goes on along the
// edge, the region outside). So it is where a drawing widening away from the edge is cut off; a
// line running in (a rainbow's band, a road) leans the other way at one of its two sides.
bool IsCut(const std::vector<BEHIND>& into, const std::vector<BEHIND>& outOf) {
    size_t at = 0, next = 0;
    CountOf(into, at, BEHIND::BEFORE);
    const bool in = CountOf(into, at, BEHIND::AFTER) > 0 && at == into.size();
    const bool out = CountOf(outOf, next, BEHIND::BEFORE) > 0;
    CountOf(outOf, next, BEHIND::AFTER);
    return in && out && next == outOf.size();
}

} // namespace

int OpenEdgeTouches(PaperMask& paper, PageRegions& regions) {
    Parts parts(regions);
    int opened = 0;
    for (const SIDE& side : SIDES) {
        Edge edge(paper, regions, side);
        const std::vector<RUN> runs = edge.Runs();
        std::vector<int> depths;
        for (size_t i = 0; i < runs.size(); ++i) {
            RUN run = runs[i];
            run.before = parts.Of(run.before), run.after = parts.Of(run.after);
            if (run.before == run.after) continue;
            depths.clear();
            const std::vector<BEHIND> behind = edge.Behind(run, parts, &depths);
            if (IsTouch(behind, depths)) {
                // The way along the edge, in front of the drawing's outline.
                for (int k = run.begin; k < run.end; ++k)
                    edge.Set(k, 0, run.before);
                parts.Join(run.before, run.after);
                ++opened;
                continue;
            }
            // A drawing cut off by the edge: its inside touches the edge between this run and
            // the next alone, not too far along it, and is large and deep enough to be closed
            // there by a line (which takes less than half of it).
            if (i + 1 == runs.size()) continue;
            RUN next = runs[i + 1];
            next.before = parts.Of(next.before), next.after = parts.Of(next.after);
            const int inside = run.after, cut = next.begin - run.end;
            if (next.before != inside || next.after == run.before || next.after == inside ||
                parts.OnEdge(inside) != cut || MOST_CUT * cut > side.length ||
                regions.sizes[size_t(inside)] < 2 * LINE_WIDTH * (next.end - run.begin) ||
                !IsCut(behind, edge.Behind(next, parts, nullptr)))
                continue;
            bool deep = true;
            for (int k = run.end; k < next.begin && deep; ++k)
                deep = edge.Label(k, LINE_WIDTH + 1) >= 0 &&
                       parts.Of(edge.Label(k, LINE_WIDTH + 1)) == inside;
            if (!deep) continue;
            // The inside closed by a line of the book's width, the way along the edge in front.
            for (int k = run.begin; k < next.end; ++k) {
                for (int d = 1; d <= LINE_WIDTH; ++d)
                    if (edge.Label(k, d) >= 0 && parts.Of(edge.Label(k, d)) == inside)
                        edge.Set(k, d, -1);
                edge.Set(k, 0, run.before);
            }
            parts.Join(run.before, next.after);
            ++opened, ++i;
        }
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
