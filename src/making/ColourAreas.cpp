#include "making/ColourAreas.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

#include "pages/PageFormat.h"

namespace {

// Colours are counted in boxes of 16 levels a channel.
constexpr int BOX_BITS = 4, BOXES = 1 << (3 * BOX_BITS);
// Colours closer than this (the largest channel difference) are one colour.
constexpr int SAME_COLOUR = 40;
// A colour covering less of the picture than this share is an edge's blend, not an area.
constexpr double SMALLEST_AREA = 0.0005;
// A flat picture: this share of it lies within NEAR of its colours, and this share has colour.
constexpr int NEAR = 28;
constexpr double MIN_FLAT = 0.88, MIN_COLOURED = 0.03;
// At most this many colours (the area numbers are bytes).
constexpr int MAX_COLOURS = 64;
// A pixel whose channels differ by this much has colour.
constexpr int CHROMA = 48;

int Box(const uint8_t* c) {
    return (c[0] >> (8 - BOX_BITS)) << (2 * BOX_BITS) | (c[1] >> (8 - BOX_BITS)) << BOX_BITS |
           c[2] >> (8 - BOX_BITS);
}

int Distance(const int a[3], const int b[3]) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

} // namespace

ColourAreas FindColourAreas(const Picture& picture, const PagePlacement& at) {
    ColourAreas areas;
    if (picture.colour.empty() || at.width <= 0 || at.height <= 0) return areas;
    // The colour sample nearest the middle of each page pixel.
    const size_t n = size_t(at.width) * size_t(at.height);
    std::vector<uint16_t> box(n);
    std::vector<uint32_t> count(BOXES, 0);
    std::vector<uint64_t> sum(size_t(BOXES) * 3, 0);
    size_t coloured = 0;
    const int step = picture.colourStep;
    for (int y = 0; y < at.height; ++y) {
        const int sy = int((int64_t(2 * y + 1) * picture.height) / (2 * at.height)) / step;
        const uint8_t* row = &picture.colour[size_t(std::min(sy, picture.colourHeight - 1)) *
                                             size_t(picture.colourWidth) * 3];
        for (int x = 0; x < at.width; ++x) {
            const int sx = int((int64_t(2 * x + 1) * picture.width) / (2 * at.width)) / step;
            const uint8_t* c = row + size_t(std::min(sx, picture.colourWidth - 1)) * 3;
            const int b = Box(c);
            box[size_t(y) * size_t(at.width) + size_t(x)] = uint16_t(b);
            ++count[size_t(b)];
            for (int k = 0; k < 3; ++k)
                sum[size_t(b) * 3 + size_t(k)] += c[k];
            coloured += std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) >= CHROMA;
        }
    }
    if (double(coloured) < MIN_COLOURED * double(n)) return areas;

    // The colours of the areas: the fullest boxes, each far enough from those already taken.
    std::vector<int> order(BOXES);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return count[size_t(a)] != count[size_t(b)] ? count[size_t(a)] > count[size_t(b)] : a < b;
    });
    std::vector<std::array<int, 3>> colours;
    auto mean = [&](int b, int out[3]) {
        for (int k = 0; k < 3; ++k)
            out[k] = int(sum[size_t(b) * 3 + size_t(k)] / count[size_t(b)]);
    };
    for (int b : order) {
        if (double(count[size_t(b)]) < SMALLEST_AREA * double(n) || !count[size_t(b)]) break;
        int m[3];
        mean(b, m);
        bool near = false;
        for (const auto& c : colours)
            near = near || Distance(m, c.data()) < SAME_COLOUR;
        if (near) continue;
        if (int(colours.size()) == MAX_COLOURS) return areas; // too many colours: a photo
        colours.push_back({m[0], m[1], m[2]});
    }
    if (colours.size() < 2) return areas;
    // Each box goes to its nearest colour; the picture is flat when its pixels lie near them.
    std::vector<uint8_t> nearest(BOXES, 0);
    size_t close = 0;
    for (int b = 0; b < BOXES; ++b) {
        if (!count[size_t(b)]) continue;
        int m[3], best = 1 << 30;
        mean(b, m);
        for (size_t i = 0; i < colours.size(); ++i)
            if (const int d = Distance(m, colours[i].data()); d < best)
                best = d, nearest[size_t(b)] = uint8_t(i);
        if (best <= NEAR) close += count[size_t(b)];
    }
    if (double(close) < MIN_FLAT * double(n)) return areas;
    areas.flat = true;
    areas.area.resize(n);
    for (size_t p = 0; p < n; ++p)
        areas.area[p] = nearest[box[p]];
    return areas;
}

void DrawColourBorders(const ColourAreas& areas, const PagePlacement& at, PaperMask& paper) {
    if (!areas.flat) return;
    // The paper beside the picture takes the colour of the picture's edge next to it, so that a
    // border that reaches the picture's edge goes on to the page's.
    auto area = [&](int x, int y) {
        const int ax = std::clamp(x - at.left, 0, at.width - 1);
        const int ay = std::clamp(y - at.top, 0, at.height - 1);
        return areas.area[size_t(ay) * size_t(at.width) + size_t(ax)];
    };
    // The borders are found before any is drawn, so that a line drawn does not hide the next one.
    std::vector<uint8_t> border(paper.size(), 0);
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x) {
            const size_t p = size_t(y) * PAGE_WIDTH + size_t(x);
            if (!paper[p]) continue;
            const int a = area(x, y);
            border[p] = (x + 1 < PAGE_WIDTH && paper[p + 1] && area(x + 1, y) != a) ||
                        (y + 1 < PAGE_HEIGHT && paper[p + PAGE_WIDTH] && area(x, y + 1) != a);
        }
    for (size_t p = 0; p < paper.size(); ++p)
        if (border[p]) paper[p] = 0;
}
