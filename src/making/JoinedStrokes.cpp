#include "making/JoinedStrokes.h"

#include <algorithm>

#include "pages/PageFormat.h"

namespace {

constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;
// Paper this near the page's edge lies between a stroke and the edge: as wide as a sliver (a
// region no point of which lies farther than 3 px from its outline) and the stroke beside it.
constexpr int EDGE = 8;

bool NearEdge(int p) {
    const int x = p % W, y = p / W;
    return x < EDGE || y < EDGE || x >= W - EDGE || y >= H - EDGE;
}

} // namespace

bool JoinsStrokes(const std::vector<int>& part) {
    // The part in a grid of its own box, without what lies near the page's edge.
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (const int p : part)
        if (!NearEdge(p)) {
            x0 = std::min(x0, p % W), x1 = std::max(x1, p % W);
            y0 = std::min(y0, p / W), y1 = std::max(y1, p / W);
        }
    if (x1 < 0 || std::max(x1 - x0, y1 - y0) + 1 < JOINED_LENGTH) return false;
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    std::vector<int> steps(size_t(bw) * size_t(bh), -2); // -2 outside the part, -1 not reached
    int start = -1;
    for (const int p : part)
        if (!NearEdge(p)) {
            const int b = (p / W - y0) * bw + p % W - x0;
            steps[size_t(b)] = -1, start = std::max(start, b); // the last in the page's order
        }
    // Its length along the strokes: the most steps between two of its pixels, found from the
    // pixel farthest from any one of them.
    std::vector<int> queue;
    auto farthest = [&](int from, int& at) {
        for (int& s : steps)
            s = s == -2 ? -2 : -1;
        queue.assign(1, from);
        steps[size_t(from)] = 0;
        at = from;
        for (size_t head = 0; head < queue.size(); ++head) {
            const int b = queue[head], bx = b % bw, by = b / bw;
            at = b;
            for (int ny = std::max(0, by - 1); ny <= std::min(bh - 1, by + 1); ++ny)
                for (int nx = std::max(0, bx - 1); nx <= std::min(bw - 1, bx + 1); ++nx) {
                    const int q = ny * bw + nx;
                    if (steps[size_t(q)] == -1)
                        steps[size_t(q)] = steps[size_t(b)] + 1, queue.push_back(q);
                }
        }
        return steps[size_t(at)];
    };
    int end = start, other = start;
    farthest(start, end);
    return farthest(end, other) + 1 >= JOINED_LENGTH;
}
