#include "LineEnds.h"

#include "pages/PageFormat.h"

namespace {

constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;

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

} // namespace

std::vector<uint8_t> FindLineEnds(const PaperMask& paper, int maxHalfWidth) {
    std::vector<uint8_t> skeleton(paper.size());
    for (size_t p = 0; p < paper.size(); ++p)
        skeleton[p] = !paper[p];
    for (int pass = 0; pass < maxHalfWidth; ++pass)
        if (!(ThinOnce(skeleton, false) | ThinOnce(skeleton, true))) break;

    // An end has one neighbour on the skeleton, or two that touch each other (the last step of a
    // line that turns a corner); a dot has none.
    std::vector<uint8_t> ends(paper.size(), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!skeleton[size_t(y * W + x)]) continue;
            int n[8], set = 0, rises = 0;
            Neighbours(skeleton, x, y, n);
            for (int i = 0; i < 8; ++i)
                set += n[i], rises += !n[i] && n[(i + 1) % 8];
            ends[size_t(y * W + x)] = set == 0 || set == 1 || (set == 2 && rises == 1);
        }
    return ends;
}
