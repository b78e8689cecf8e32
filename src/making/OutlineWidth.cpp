#include "making/OutlineWidth.h"

#include "making/JoinedStrokes.h"
#include "making/PageRegions.h"
#include "pages/PageFormat.h"

namespace {

// Two pixels of outline around the page, so that every square reaching out of it is seen.
constexpr int PAD = 2, W = PAGE_WIDTH + 2 * PAD, H = PAGE_HEIGHT + 2 * PAD;

using Grid = std::vector<uint8_t>;

// For every pixel: whether all (or any) pixels of the three-by-three square around it are set.
// The outermost ring keeps the value it has.
Grid Square(const Grid& in, bool all) {
    Grid across = in, out = in;
    for (int y = 0; y < H; ++y)
        for (int x = 1; x < W - 1; ++x) {
            const uint8_t* p = &in[size_t(y * W + x)];
            across[size_t(y * W + x)] = all ? p[-1] & p[0] & p[1] : p[-1] | p[0] | p[1];
        }
    for (int y = 1; y < H - 1; ++y)
        for (int x = 0; x < W; ++x) {
            const uint8_t* p = &across[size_t(y * W + x)];
            out[size_t(y * W + x)] = all ? p[-W] & p[0] & p[W] : p[-W] | p[0] | p[W];
        }
    return out;
}

// The page's outline with the ring of outline around it.
Grid InkOf(const PaperMask& paper) {
    Grid ink(size_t(W * H), 1);
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x)
            ink[size_t((y + PAD) * W + x + PAD)] = !paper[size_t(y * PAGE_WIDTH + x)];
    return ink;
}

} // namespace

void ThickenOutlines(PaperMask& paper) {
    const Grid ink = InkOf(paper);
    const Grid thick = Square(Square(ink, true), false);
    Grid thin(ink.size());
    for (size_t p = 0; p < ink.size(); ++p)
        thin[p] = ink[p] & !thick[p];
    const Grid spread = Square(thin, false);
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x)
            if (spread[size_t((y + PAD) * W + x + PAD)]) paper[size_t(y * PAGE_WIDTH + x)] = 0;
}

int JoinCloseStrokes(PaperMask& paper) {
    const Grid ink = InkOf(paper);
    // Closed: grown by a pixel all round and shrunk back, which fills every gap of paper up to two
    // pixels wide.
    const Grid closed = Square(Square(ink, false), true);
    std::vector<uint8_t> thread(paper.size(), 0);
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x)
            thread[size_t(y * PAGE_WIDTH + x)] =
                closed[size_t((y + PAD) * W + x + PAD)] && !ink[size_t((y + PAD) * W + x + PAD)];
    // Threads in eight-neighbour parts, all inked; those in the wedge of a junction or beside the
    // page's edge joined no strokes.
    const PageRegions parts = FindParts(thread, true);
    std::vector<std::vector<int>> pixels(parts.sizes.size());
    for (int p = 0; p < PAGE_WIDTH * PAGE_HEIGHT; ++p)
        if (const int part = parts.label[size_t(p)]; part >= 0)
            pixels[size_t(part)].push_back(p), paper[size_t(p)] = 0;
    int places = 0;
    for (const std::vector<int>& part : pixels)
        places += JoinsStrokes(part);
    return places;
}
