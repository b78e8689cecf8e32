#include "making/GapClosing.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <utility>

#include "making/DistanceMap.h"
#include "making/LineEnds.h"
#include "pages/PageFormat.h"

namespace {

constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;
// Lines up to twice this thick can end at a gap; a thicker mass of ink is no line.
constexpr int MAX_LINE_HALF_WIDTH = 8;

// Numbers the eight-neighbour connected parts of a mask 1, 2, ...; 0 elsewhere. (Cores that touch
// at a corner are one core; a cut line may go from corner to corner.)
std::vector<int> NumberParts(const std::vector<uint8_t>& core, int& parts) {
    PageRegions found = FindParts(core, true);
    for (int& label : found.label)
        ++label;
    parts = int(found.sizes.size());
    return std::move(found.label);
}

// Gives every paper pixel reachable from a core the number of the core nearest along the paper
// (four-neighbour steps, as the fill goes).
void GrowCores(const PaperMask& paper, std::vector<int>& label) {
    std::vector<int> queue;
    queue.reserve(label.size());
    for (int p = 0; p < W * H; ++p)
        if (label[size_t(p)]) queue.push_back(p);
    for (size_t head = 0; head < queue.size(); ++head) {
        const int p = queue[head], x = p % W;
        const int next[4] = {x > 0 ? p - 1 : -1, x < W - 1 ? p + 1 : -1, p - W, p + W};
        for (int q : next)
            if (q >= 0 && q < W * H && paper[size_t(q)] && !label[size_t(q)]) {
                label[size_t(q)] = label[size_t(p)];
                queue.push_back(q);
            }
    }
}

} // namespace

int CloseGaps(PaperMask& paper, int gap) {
    // Where the outlines end depends on the paper alone, as it is before any gap is closed: a
    // second thread finds the ends while this one finds the cores.
    struct Ends {
        std::vector<int> halfWidth2;
        std::vector<uint8_t> at;
    };
    std::future<Ends> findingEnds = std::async([&paper] {
        Ends ends{SquaredDistanceTo(paper), {}};
        ends.at = FindLineEnds(paper, ends.halfWidth2, MAX_LINE_HALF_WIDTH);
        return ends;
    });
    std::vector<uint8_t> ink(paper.size());
    for (size_t p = 0; p < paper.size(); ++p)
        ink[p] = !paper[p];
    const std::vector<int> d2 = SquaredDistanceTo(ink);
    std::vector<uint8_t> core(paper.size());
    const int64_t reach = int64_t(gap + 1) * (gap + 1);
    for (size_t p = 0; p < paper.size(); ++p)
        core[p] = paper[p] && 4 * int64_t(d2[p]) > reach;
    int cores = 0;
    std::vector<int> label = NumberParts(core, cores);
    GrowCores(paper, label);

    // Of two neighbours that belong to different cores, the one of the higher-numbered core
    // becomes ink: then no step leads from one core's pixels to another's.
    std::vector<uint8_t> cut(paper.size(), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int p = y * W + x, a = label[size_t(p)];
            if (!a) continue;
            if (x + 1 < W && label[size_t(p + 1)] && label[size_t(p + 1)] != a)
                cut[size_t(label[size_t(p + 1)] > a ? p + 1 : p)] = 1;
            if (y + 1 < H && label[size_t(p + W)] && label[size_t(p + W)] != a)
                cut[size_t(label[size_t(p + W)] > a ? p + W : p)] = 1;
        }
    int lines = 0;
    const std::vector<int> line = NumberParts(cut, lines);

    // A line is drawn only where an outline ends beside it, within its own half width and two
    // pixels: a break in an outline, a line that stops short. Where the paper narrows between
    // two unbroken outlines, as between an eye and the head around it, nothing leaks.
    std::vector<uint8_t> drawn(size_t(lines) + 1, 0);
    const Ends found = findingEnds.get();
    const std::vector<int>& halfWidth2 = found.halfWidth2;
    const std::vector<uint8_t>& ends = found.at;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!ends[size_t(y * W + x)]) continue;
            const double reachEnd = std::sqrt(double(halfWidth2[size_t(y * W + x)])) + 2;
            const int r = int(reachEnd);
            for (int ny = std::max(0, y - r); ny <= std::min(H - 1, y + r); ++ny)
                for (int nx = std::max(0, x - r); nx <= std::min(W - 1, x + r); ++nx)
                    if ((nx - x) * (nx - x) + (ny - y) * (ny - y) <= reachEnd * reachEnd)
                        drawn[size_t(line[size_t(ny * W + nx)])] = 1;
        }
    drawn[0] = 0;
    int closed = 0;
    for (int i = 1; i <= lines; ++i)
        closed += drawn[size_t(i)];
    for (size_t p = 0; p < paper.size(); ++p)
        if (drawn[size_t(line[p])]) paper[p] = 0;
    return closed;
}
