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

PageRegions FindRegions(const PaperMask& paper) {
    PageRegions r{std::vector<int>(paper.size(), -1), {}};
    std::vector<int> stack;
    for (int start = 0; start < int(paper.size()); ++start) {
        if (!paper[size_t(start)] || r.label[size_t(start)] >= 0) continue;
        const int id = int(r.sizes.size());
        int count = 0;
        r.label[size_t(start)] = id;
        stack.assign(1, start);
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            ++count;
            const int x = p % PAGE_WIDTH;
            const int next[4] = {x > 0 ? p - 1 : -1, x < PAGE_WIDTH - 1 ? p + 1 : -1,
                                 p - PAGE_WIDTH, p + PAGE_WIDTH};
            for (int q : next)
                if (q >= 0 && q < int(paper.size()) && paper[size_t(q)] && r.label[size_t(q)] < 0) {
                    r.label[size_t(q)] = id;
                    stack.push_back(q);
                }
        }
        r.sizes.push_back(count);
    }
    return r;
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
