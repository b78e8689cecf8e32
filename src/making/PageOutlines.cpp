#include "making/PageOutlines.h"

#include <algorithm>
#include <cmath>

namespace {

// A border edge of one pixel: from grid corner `from` one step in `dir` (0 right, 1 down, 2 left,
// 3 up), the ink on one side of it, always the same side.
struct Edge {
    int from;
    int dir;
};

constexpr int DX[4] = {1, 0, -1, 0}, DY[4] = {0, 1, 0, -1};

// The loops of grid corners around the ink, each corner once per visit.
std::vector<std::vector<int>> BorderLoops(const std::vector<uint8_t>& ink, int w, int h) {
    const int stride = w + 1;
    auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && ink[size_t(y) * size_t(w) + size_t(x)];
    };
    std::vector<Edge> edges;
    std::vector<int> out(size_t(stride) * size_t(h + 1) * 2, -1); // two edges at most a corner
    auto add = [&](int x, int y, int dir) {
        const int from = y * stride + x;
        int* slot = &out[size_t(from) * 2];
        slot[slot[0] < 0 ? 0 : 1] = int(edges.size());
        edges.push_back({from, dir});
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inked(x, y)) continue;
            if (!inked(x, y - 1)) add(x + 1, y, 2);
            if (!inked(x - 1, y)) add(x, y, 1);
            if (!inked(x, y + 1)) add(x, y + 1, 0);
            if (!inked(x + 1, y)) add(x + 1, y + 1, 3);
        }
    std::vector<uint8_t> used(edges.size());
    std::vector<std::vector<int>> loops;
    for (size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) continue;
        std::vector<int> loop;
        for (size_t e = start; !used[e];) {
            used[e] = 1;
            loop.push_back(edges[e].from);
            const int d = edges[e].dir;
            const int to = edges[e].from + DY[d] * stride + DX[d];
            const int* slot = &out[size_t(to) * 2];
            // Where two borders meet at a corner, turning the same way as the ink keeps ink that
            // touches only there in one piece.
            int next = slot[0];
            if (slot[1] >= 0 && edges[size_t(slot[0])].dir != ((d + 1) & 3)) next = slot[1];
            e = size_t(next);
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

float Turn(const OutlinePoint& a, const OutlinePoint& b, const OutlinePoint& c) {
    const float ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
    const float lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
    if (lu == 0 || lv == 0) return 0;
    return std::acos(std::clamp((ux * vx + uy * vy) / (lu * lv), -1.0f, 1.0f));
}

// A loop of corners made smooth: the middles of its edges, then the curve through them with the
// least bending that keeps each point within half a pixel of where it was; corners that are
// corners and points on the picture's edge stay in place.
OutlineLoop SmoothLoop(const std::vector<int>& corners, int w, int h) {
    const int n = int(corners.size());
    const int stride = w + 1;
    auto at = [&](int i) {
        const int c = corners[size_t((i % n + n) % n)];
        return OutlinePoint{float(c % stride), float(c / stride)};
    };
    // A corner is where the border turns sharply over a few pixels and more than its neighbours.
    constexpr int REACH = 4;
    constexpr float SHARP = 1.22f; // 70 degrees
    std::vector<float> turn(size_t(n), 0.0f);
    if (n >= 4 * REACH)
        for (int i = 0; i < n; ++i)
            turn[size_t(i)] = Turn(at(i - REACH), at(i), at(i + REACH));
    auto isCorner = [&](int i) {
        const float t = turn[size_t(i)];
        if (t < SHARP) return false;
        for (int k = 1; k < REACH; ++k) {
            if (turn[size_t((i + k) % n)] > t) return false;
            if (turn[size_t((i - k + n) % n)] >= t) return false;
        }
        return true;
    };

    std::vector<OutlinePoint> home;
    std::vector<uint8_t> fixed;
    for (int i = 0; i < n; ++i) {
        const OutlinePoint a = at(i), b = at(i + 1);
        if (isCorner(i)) home.push_back(a), fixed.push_back(1);
        const OutlinePoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const bool onEdge =
            (a.x == b.x && (a.x == 0 || a.x == w)) || (a.y == b.y && (a.y == 0 || a.y == h));
        home.push_back(mid), fixed.push_back(onEdge);
    }
    std::vector<OutlinePoint> p = home;
    const int m = int(p.size());
    if (m < 5) return p;
    auto wrap = [m](int i) { return size_t((i + m) % m); };
    auto settle = [&](int i, float x, float y) {
        OutlinePoint& q = p[size_t(i)];
        const OutlinePoint& c = home[size_t(i)];
        q.x = std::clamp(x, c.x - 0.5f, c.x + 0.5f);
        q.y = std::clamp(y, c.y - 0.5f, c.y + 0.5f);
    };
    // First straighten (each point between its neighbours), which takes the steps out of
    // slanted lines quickly, then bend as little as possible, which rounds what the straightening
    // left as facets.
    for (int round = 0; round < 40; ++round)
        for (int i = 0; i < m; ++i) {
            if (fixed[size_t(i)]) continue;
            const OutlinePoint &a = p[wrap(i - 1)], &b = p[wrap(i + 1)];
            settle(i, (a.x + b.x) / 2, (a.y + b.y) / 2);
        }
    for (int round = 0; round < 120; ++round)
        for (int i = 0; i < m; ++i) {
            if (fixed[size_t(i)]) continue;
            const OutlinePoint &a = p[wrap(i - 2)], &b = p[wrap(i - 1)], &c = p[wrap(i + 1)],
                               &d = p[wrap(i + 2)];
            if (fixed[wrap(i - 1)] || fixed[wrap(i + 1)])
                settle(i, (b.x + c.x) / 2, (b.y + c.y) / 2);
            else
                settle(i, (4 * (b.x + c.x) - a.x - d.x) / 6, (4 * (b.y + c.y) - a.y - d.y) / 6);
        }
    return p;
}

float DistanceToSegment(const OutlinePoint& p, const OutlinePoint& a, const OutlinePoint& b) {
    const float vx = b.x - a.x, vy = b.y - a.y, len = vx * vx + vy * vy;
    float t = len > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = a.x + t * vx - p.x, dy = a.y + t * vy - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

void KeepFarPoints(const OutlineLoop& loop, size_t from, size_t to, float tolerance,
                   std::vector<uint8_t>& keep) {
    std::vector<std::pair<size_t, size_t>> spans = {{from, to}};
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        float farthest = 0;
        size_t at = a;
        for (size_t i = a + 1; i < b; ++i) {
            const float d = DistanceToSegment(loop[i], loop[a], loop[b % loop.size()]);
            if (d > farthest) farthest = d, at = i;
        }
        if (farthest <= tolerance) continue;
        keep[at] = 1;
        spans.push_back({a, at});
        spans.push_back({at, b});
    }
}

} // namespace

PageOutlines TraceOutlines(const std::vector<uint8_t>& ink, int width, int height) {
    PageOutlines outlines;
    for (const std::vector<int>& corners : BorderLoops(ink, width, height))
        outlines.loops.push_back(SmoothLoop(corners, width, height));
    return outlines;
}

PageOutlines ScaledOutlines(const PageOutlines& outlines, float factor) {
    PageOutlines scaled = outlines;
    for (OutlineLoop& loop : scaled.loops)
        for (OutlinePoint& p : loop)
            p.x *= factor, p.y *= factor;
    return scaled;
}

PageOutlines SimplifiedOutlines(const PageOutlines& outlines, float tolerance) {
    PageOutlines simple;
    for (const OutlineLoop& loop : outlines.loops) {
        if (loop.size() < 8) {
            simple.loops.push_back(loop);
            continue;
        }
        // Split at the first point and the one halfway round, then keep what strays.
        std::vector<uint8_t> keep(loop.size());
        const size_t half = loop.size() / 2;
        keep[0] = keep[half] = 1;
        KeepFarPoints(loop, 0, half, tolerance, keep);
        KeepFarPoints(loop, half, loop.size(), tolerance, keep);
        OutlineLoop kept;
        for (size_t i = 0; i < loop.size(); ++i)
            if (keep[i]) kept.push_back(loop[i]);
        simple.loops.push_back(std::move(kept));
    }
    return simple;
}
