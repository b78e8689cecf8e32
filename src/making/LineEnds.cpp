#include "making/LineEnds.h"

#include <cmath>
#include <cstdlib>

#include "pages/PageFormat.h"

namespace {

constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;
// The largest half width of a dot that can stand for a piece of a dotted line.
constexpr double SMALLEST_DOT = 2.5;

// The eight neighbours clockwise from the one above: (dx, dy).
constexpr int AROUND[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// Neighbours of p in clockwise order, 0 off the page.
void Neighbours(const std::vector<uint8_t>& ink, int x, int y, int n[8]) {
    for (int i = 0; i < 8; ++i) {
        const int nx = x + AROUND[i][0], ny = y + AROUND[i][1];
        n[i] = nx >= 0 && nx < W && ny >= 0 && ny < H && ink[size_t(ny * W + nx)];
    }
}

// One pass of Zhang and Suen's thinning; returns whether a pixel was taken away.
bool ThinOnce(std::vector<uint8_t>& ink, bool second) {
    std::vector<int> remove;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!ink[size_t(y * W + x)]) continue;
            int n[8];
            Neighbours(ink, x, y, n);
            int set = 0, rises = 0;
            for (int i = 0; i < 8; ++i)
                set += n[i], rises += !n[i] && n[(i + 1) % 8];
            if (set < 2 || set > 6 || rises != 1) continue;
            // n[0] up, n[2] right, n[4] down, n[6] left.
            const bool keep = second ? (n[0] && n[2] && n[6]) || (n[0] && n[4] && n[6])
                                     : (n[0] && n[2] && n[4]) || (n[2] && n[4] && n[6]);
            if (!keep) remove.push_back(y * W + x);
        }
    for (int p : remove)
        ink[size_t(p)] = 0;
    return !remove.empty();
}

// Steps along the skeleton from (x, y) until it forks or ends, at most `most`.
int BranchLength(const std::vector<uint8_t>& skeleton, int x, int y, int most) {
    int steps = 0, fromX = -1, fromY = -1;
    while (steps < most) {
        int n[8], nextX = 0, nextY = 0, onward = 0;
        Neighbours(skeleton, x, y, n);
        for (int i = 0; i < 8; ++i) {
            const int nx = x + AROUND[i][0], ny = y + AROUND[i][1];
            if (!n[i] || (std::abs(nx - fromX) <= 1 && std::abs(ny - fromY) <= 1)) continue;
            ++onward, nextX = nx, nextY = ny;
        }
        if (onward != 1) break;
        fromX = x, fromY = y, x = nextX, y = nextY, ++steps;
    }
    return steps;
}

} // namespace

std::vector<uint8_t> FindLineEnds(const PaperMask& paper, const std::vector<int>& halfWidth2,
                                  int maxHalfWidth) {
    std::vector<uint8_t> skeleton(paper.size());
    for (size_t p = 0; p < paper.size(); ++p)
        skeleton[p] = !paper[p];
    for (int pass = 0; pass < maxHalfWidth; ++pass)
        if (!(ThinOnce(skeleton, false) | ThinOnce(skeleton, true))) break;

    std::vector<uint8_t> ends(paper.size(), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!skeleton[size_t(y * W + x)]) continue;
            const double halfWidth = std::sqrt(double(halfWidth2[size_t(y * W + x)]));
            int n[8], set = 0, rises = 0;
            Neighbours(skeleton, x, y, n);
            for (int i = 0; i < 8; ++i)
                set += n[i], rises += !n[i] && n[(i + 1) % 8];
            // A dot of a dotted line: small, or it is a blob of ink.
            if (set == 0) ends[size_t(y * W + x)] = halfWidth <= SMALLEST_DOT;
            // An end has one neighbour on the skeleton, or two that touch each other (the last
            // step of a line that turns a corner). It ends a line only when the skeleton goes on
            // from it for at least the line's half width; a short stub is what thinning leaves of
            // a round blob, and a blob's edge is no line end.
            else if (set == 1 || (set == 2 && rises == 1))
                ends[size_t(y * W + x)] =
                    BranchLength(skeleton, x, y, int(halfWidth) + 1) >= halfWidth;
        }
    return ends;
}
