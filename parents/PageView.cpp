#include "PageView.h"

#include <cmath>
#include <cstdint>

#include "pages/PageFormat.h"

namespace {

// Fills width x height pixels with colourOf(x, y) of the page pixel nearest each one's middle
// (x and y counted from the page's top left).
template <class COLOUR_OF> VIEW_PIXELS Sample(int width, int height, COLOUR_OF colourOf) {
    VIEW_PIXELS view(size_t(width) * size_t(height));
    auto nearest = [](int i, int size, int page) {
        return int((2 * int64_t(i) + 1) * page / (2 * int64_t(size)));
    };
    std::vector<int> column(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        column[size_t(x)] = nearest(x, width, PAGE_WIDTH);
    for (int y = 0; y < height; ++y) {
        const int py = nearest(y, height, PAGE_HEIGHT);
        uint32_t* row = &view[size_t(y) * size_t(width)];
        for (int x = 0; x < width; ++x)
            row[x] = colourOf(column[size_t(x)], py);
    }
    return view;
}

} // namespace

VIEW_PIXELS PageImage(const LoadedPage& page, int width, int height) {
    return Sample(width, height, [&page](int x, int y) {
        const int index = page.pixels[size_t((PAGE_HEIGHT - 1 - y) * PAGE_WIDTH + x)];
        const PAGE_RGBQUAD& c = page.store.bmiPage.bmiColors[index];
        return uint32_t(c.rgbRed) << 16 | uint32_t(c.rgbGreen) << 8 | c.rgbBlue;
    });
}

VIEW_PIXELS PreviewImage(const PageRegions& regions, int width, int height) {
    std::vector<uint32_t> colours(regions.sizes.size());
    for (size_t region = 0; region < colours.size(); ++region)
        colours[region] = RegionColour(int(region));
    return Sample(width, height, [&](int x, int y) {
        const int label = regions.label[size_t(y * PAGE_WIDTH + x)];
        return label < 0 ? PREVIEW_OUTLINE : colours[size_t(label)];
    });
}

uint32_t RegionColour(int region) {
    // Hues a golden angle apart, so neighbours (numbered one after the other) differ most; each
    // round of 100 hues a little lighter, so none repeats.
    const double hue = std::fmod(region * 0.618033988749895, 1.0) * 6;
    const double light = 0.76 + 0.03 * ((region / 100) % 4), chroma = 0.30;
    const double x = chroma * (1 - std::fabs(std::fmod(hue, 2) - 1));
    double rgb[3] = {};
    const int sector = int(hue);
    const int big[6] = {0, 1, 1, 2, 2, 0}, small[6] = {1, 0, 2, 1, 0, 2};
    rgb[big[sector]] = chroma;
    rgb[small[sector]] = x;
    const double base = light - chroma / 2;
    uint32_t colour = 0;
    for (double c : rgb)
        colour = colour << 8 | uint32_t(std::lround(255 * std::fmin(1.0, base + c)));
    return colour;
}
