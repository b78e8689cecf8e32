#include "making/PageRegions.h"

#include <algorithm>
#include <cstdio>

#include "pages/PageFormat.h"

PaperMask PaperOf(const std::vector<uint8_t>& pixels) {
    PaperMask paper(size_t(PAGE_WIDTH * PAGE_HEIGHT));
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x)
            paper[size_t(y * PAGE_WIDTH + x)] =
                pixels[size_t((PAGE_HEIGHT - 1 - y) * PAGE_WIDTH + x)] != COLOR_OUTLINE;
    return paper;
}

std::vector<uint8_t> PixelsOf(const PaperMask& paper) {
    std::vector<uint8_t> pixels(PAGE_PIXEL_BYTES);
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x)
            pixels[size_t((PAGE_HEIGHT - 1 - y) * PAGE_WIDTH + x)] =
                paper[size_t(y * PAGE_WIDTH + x)] ? COLOR_PAPER : COLOR_OUTLINE;
    return pixels;
}

PageRegions FindParts(const std::vector<uint8_t>& mask, bool corners) {
    constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;
    // The mask's runs along the rows, each joined to the runs of the row above that it touches
    // (diagonally too with `corners`); a part is named by its first run.
    struct Run {
        int row, begin, end;
    };
    std::vector<Run> runs;
    std::vector<int> first; // of each run, a run before it in its part, or itself
    auto find = [&](int a) {
        while (first[size_t(a)] != a)
            a = first[size_t(a)] = first[size_t(first[size_t(a)])];
        return a;
    };
    const int reach = corners ? 1 : 0;
    size_t above = 0, aboveEnd = 0; // the runs of the row above
    for (int y = 0; y < H; ++y) {
        const uint8_t* row = &mask[size_t(y) * W];
        const size_t rowStart = runs.size();
        for (int x = 0; x < W;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < W && row[x])
                ++x;
            const int run = int(runs.size());
            runs.push_back({y, begin, x});
            first.push_back(run);
            while (above < aboveEnd && runs[above].end + reach <= begin)
                ++above;
            for (size_t a = above; a < aboveEnd && runs[a].begin < x + reach; ++a) {
                const int one = find(int(a)), other = find(run);
                if (one != other) first[size_t(std::max(one, other))] = std::min(one, other);
            }
        }
        above = rowStart, aboveEnd = runs.size();
    }
    // Numbered in the order of their first runs, which is the order of their first pixels.
    PageRegions parts{std::vector<int>(mask.size(), -1), {}};
    std::vector<int> number(runs.size(), -1);
    for (size_t i = 0; i < runs.size(); ++i) {
        int& n = number[size_t(find(int(i)))];
        if (n < 0) n = int(parts.sizes.size()), parts.sizes.push_back(0);
        const Run& r = runs[i];
        parts.sizes[size_t(n)] += r.end - r.begin;
        std::fill_n(parts.label.begin() + r.row * W + r.begin, r.end - r.begin, n);
    }
    return parts;
}

PageRegions FindRegions(const PaperMask& paper) {
    return FindParts(paper, false);
}

int InkSmallRegions(PaperMask& paper, int minRegion) {
    const PageRegions regions = FindRegions(paper);
    for (size_t p = 0; p < paper.size(); ++p)
        if (regions.label[p] >= 0 && regions.sizes[size_t(regions.label[p])] < minRegion)
            paper[p] = 0;
    return int(std::count_if(regions.sizes.begin(), regions.sizes.end(),
                             [minRegion](int size) { return size < minRegion; }));
}

PageRegions CountRegions(PaperMask& paper, int minRegion, int& inked) {
    PageRegions found = FindRegions(paper);
    // The regions that stay, numbered again in the order of their first pixel.
    std::vector<int> renumbered(found.sizes.size(), -1);
    PageRegions kept{std::move(found.label), {}};
    for (size_t i = 0; i < found.sizes.size(); ++i)
        if (found.sizes[i] >= minRegion) {
            renumbered[i] = int(kept.sizes.size());
            kept.sizes.push_back(found.sizes[i]);
        } else {
            ++inked;
        }
    for (size_t p = 0; p < paper.size(); ++p) {
        int& label = kept.label[p];
        if (label < 0) continue;
        label = renumbered[size_t(label)];
        if (label < 0) paper[p] = 0;
    }
    return kept;
}

std::string DescribeRegions(const PageRegions& regions) {
    const auto& s = regions.sizes;
    const int smallest = s.empty() ? 0 : *std::min_element(s.begin(), s.end());
    const int largest = s.empty() ? 0 : *std::max_element(s.begin(), s.end());
    char line[160];
    std::snprintf(line, sizeof line, "%d region%s, smallest %d px, largest %.1f%% of the page",
                  int(s.size()), s.size() == 1 ? "" : "s", smallest,
                  100.0 * largest / double(PAGE_WIDTH * PAGE_HEIGHT));
    return line;
}
