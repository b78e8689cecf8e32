// How crisp a page drawn large is, measured on a picture of the page at a whole `scale` with no
// margin (DrawCrispPage at 660*scale x 460*scale): the tests and the printing benchmark measure
// with these.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "making/CrispPage.h"
#include "making/DistanceMap.h"
#include "making/PageRegions.h"

// The black of the picture: its ink.
inline std::vector<uint8_t> InkOf(const CrispPicture& p) {
    std::vector<uint8_t> ink(size_t(p.width) * size_t(p.height));
    for (size_t i = 0; i < ink.size(); ++i) {
        const uint8_t* c = &p.rgb[i * 3];
        ink[i] = c[0] <= 16 && c[1] <= 16 && c[2] <= 16;
    }
    return ink;
}

// The share of the outline's pixels (ink beside paper) that a light smoothing (the majority of
// each 7x7 square, under one and a half page pixels at five times the size) turns over, per
// outline pixel: the six pages scaled up pixel by pixel give 0.30 to 0.38, a smooth curve drawn at
// that size a few hundredths.
inline double OutlineRoughness(const std::vector<uint8_t>& ink, int w, int h) {
    constexpr int R = 3, SQUARE = (2 * R + 1) * (2 * R + 1);
    const size_t stride = size_t(w) + 1;
    std::vector<int> sum(stride * (size_t(h) + 1)); // ink above and left of each corner
    for (int y = 0; y < h; ++y) {
        int row = 0;
        for (int x = 0; x < w; ++x) {
            row += ink[size_t(y) * size_t(w) + size_t(x)];
            sum[(size_t(y) + 1) * stride + size_t(x) + 1] =
                sum[size_t(y) * stride + size_t(x) + 1] + row;
        }
    }
    long moved = 0, border = 0;
    for (int y = R; y + R < h; ++y)
        for (int x = R; x + R < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const size_t top = size_t(y - R) * stride, bottom = size_t(y + R + 1) * stride;
            const int around = sum[bottom + size_t(x + R + 1)] - sum[top + size_t(x + R + 1)] -
                               sum[bottom + size_t(x - R)] + sum[top + size_t(x - R)];
            moved += (2 * around > SQUARE) != bool(ink[i]);
            border +=
                ink[i] && !(ink[i - 1] && ink[i + 1] && ink[i - size_t(w)] && ink[i + size_t(w)]);
        }
    return border ? double(moved) / double(border) : 0.0;
}

// The ink of the picture against the page's outline pixels scaled up: the pixels both have as
// ink, of those either has.
inline double InkOverlap(const std::vector<uint8_t>& ink, const LoadedPage& page, int scale) {
    const int w = PAGE_WIDTH * scale, h = PAGE_HEIGHT * scale;
    long both = 0, either = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool ours = ink[size_t(y) * size_t(w) + size_t(x)];
            const bool theirs =
                page.pixels[size_t(PAGE_HEIGHT - 1 - y / scale) * PAGE_WIDTH + size_t(x / scale)] ==
                COLOR_OUTLINE;
            both += ours && theirs;
            either += ours || theirs;
        }
    return either ? double(both) / double(either) : 1.0;
}

// The share of the page's regions whose centre (the pixel farthest inside it) shows within 24 of
// the region's colour in each of red, green and blue; unpainted paper is white on paper.
inline double RegionColoursKept(const CrispPicture& p, const LoadedPage& page, int scale,
                                PAGE_COLOURS colours) {
    const PaperMask paper = PaperOf(page.pixels);
    const PageRegions regions = FindRegions(paper);
    std::vector<uint8_t> outline(paper.size());
    for (size_t i = 0; i < paper.size(); ++i)
        outline[i] = !paper[i];
    const std::vector<int> depth = SquaredDistanceTo(outline);
    std::vector<int> centre(regions.sizes.size(), -1);
    for (size_t i = 0; i < paper.size(); ++i) {
        const int r = regions.label[i];
        if (r >= 0 && (centre[size_t(r)] < 0 || depth[i] > depth[size_t(centre[size_t(r)])]))
            centre[size_t(r)] = int(i);
    }
    if (centre.empty()) return 1.0;
    int kept = 0;
    for (int c : centre) {
        const int x = c % PAGE_WIDTH, y = c / PAGE_WIDTH;
        const int index = page.pixels[size_t(PAGE_HEIGHT - 1 - y) * PAGE_WIDTH + size_t(x)];
        const PAGE_RGBQUAD& q = page.store.bmiPage.bmiColors[index];
        const bool white = index == COLOR_PAPER || colours == PAGE_COLOURS::BLANK;
        const int want[3] = {white ? 255 : q.rgbRed, white ? 255 : q.rgbGreen,
                             white ? 255 : q.rgbBlue};
        const size_t at =
            (size_t(y * scale + scale / 2) * size_t(p.width) + size_t(x * scale + scale / 2)) * 3;
        bool near = true;
        for (int k = 0; k < 3; ++k)
            near = near && std::abs(p.rgb[at + size_t(k)] - want[k]) <= 24;
        kept += near;
    }
    return double(kept) / double(centre.size());
}

// The page's pixels scaled up, each a square of scale x scale: what the page looked like large
// before it was drawn from its outlines.
inline CrispPicture BlockyPage(const LoadedPage& page, int scale) {
    CrispPicture p{PAGE_WIDTH * scale, PAGE_HEIGHT * scale, {}};
    p.rgb.resize(size_t(p.width) * size_t(p.height) * 3);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const int index =
                page.pixels[size_t(PAGE_HEIGHT - 1 - y / scale) * PAGE_WIDTH + size_t(x / scale)];
            const PAGE_RGBQUAD& q = page.store.bmiPage.bmiColors[index];
            uint8_t* o = &p.rgb[(size_t(y) * size_t(p.width) + size_t(x)) * 3];
            o[0] = q.rgbRed, o[1] = q.rgbGreen, o[2] = q.rgbBlue;
        }
    return p;
}

// Every region of the page painted a bright colour of its own, as a child might colour it.
inline void ColourEveryRegion(LoadedPage& page) {
    const PageRegions regions = FindRegions(PaperOf(page.pixels));
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x) {
            const int r = regions.label[size_t(y) * PAGE_WIDTH + size_t(x)];
            if (r >= 0)
                page.pixels[size_t(PAGE_HEIGHT - 1 - y) * PAGE_WIDTH + size_t(x)] =
                    uint8_t(40 + (r * 7) % 40);
        }
}
