#include "making/Picture.h"

#include <algorithm>
#include <cstring>

#include "pages/PageFormat.h"

namespace {

// The channels of a pixel in each layout, and where red, green, blue and alpha lie (alpha -1:
// none; a grey layout has all three colours at 0).
struct LAYOUT_CHANNELS {
    int size, red, green, blue, alpha;
};
constexpr LAYOUT_CHANNELS CHANNELS[] = {{1, 0, 0, 0, -1}, {2, 0, 0, 0, 1},  {3, 0, 1, 2, -1},
                                        {4, 0, 1, 2, 3},  {3, 2, 1, 0, -1}, {4, 2, 1, 0, 3}};

uint8_t ChannelOverPaper(uint32_t value, uint32_t alpha) {
    return uint8_t((value * alpha + 255 * (255 - alpha) + 127) / 255);
}

// The brightness of a row of opaque pixels of three channels, red at R and blue at B: its own, as
// OverPaper gives it, without the alpha arithmetic.
template <int R, int B> void OpaqueBrightness(const uint8_t* p, int w, uint8_t* grey) {
    for (int x = 0; x < w; ++x, p += 3)
        grey[x] = uint8_t((77u * p[R] + 150u * p[1] + 29u * p[B] + 128) >> 8);
}

} // namespace

int ColourStep(int width, int height) {
    const int across = (width + 2 * PAGE_WIDTH - 1) / (2 * PAGE_WIDTH);
    const int down = (height + 2 * PAGE_HEIGHT - 1) / (2 * PAGE_HEIGHT);
    return std::max(1, std::max(across, down));
}

void StartPicture(Picture& picture, int width, int height, bool coloured) {
    picture.width = width;
    picture.height = height;
    picture.grey.assign(size_t(width) * size_t(height), 255);
    picture.colour.clear();
    picture.colourStep = picture.colourWidth = picture.colourHeight = 0;
    if (!coloured) return;
    const int step = ColourStep(width, height);
    picture.colourStep = step;
    picture.colourWidth = (width + step - 1) / step;
    picture.colourHeight = (height + step - 1) / step;
    picture.colour.assign(size_t(picture.colourWidth) * size_t(picture.colourHeight) * 3, 255);
}

void KeepRow(Picture& picture, int y, const uint8_t* pixels, PIXEL_LAYOUT layout) {
    const LAYOUT_CHANNELS c = CHANNELS[layout];
    const int w = picture.width;
    uint8_t* grey = &picture.grey[size_t(y) * size_t(w)];
    const uint8_t* p = pixels;
    if (layout == PIXELS_GREY)
        std::memcpy(grey, p, size_t(w)); // a grey pixel over paper is itself
    else if (layout == PIXELS_RGB)
        OpaqueBrightness<0, 2>(p, w, grey);
    else if (layout == PIXELS_BGR)
        OpaqueBrightness<2, 0>(p, w, grey);
    else
        for (int x = 0; x < w; ++x, p += c.size)
            grey[x] = OverPaper(p[c.red], p[c.green], p[c.blue], c.alpha < 0 ? 255 : p[c.alpha]);
    const int step = picture.colourStep;
    if (picture.colour.empty() || y % step) return;
    uint8_t* out = &picture.colour[size_t(y / step) * size_t(picture.colourWidth) * 3];
    for (int x = 0; x < w; x += step, out += 3) {
        const uint8_t* q = pixels + size_t(x) * size_t(c.size);
        const uint32_t alpha = c.alpha < 0 ? 255 : q[c.alpha];
        out[0] = ChannelOverPaper(q[c.red], alpha);
        out[1] = ChannelOverPaper(q[c.green], alpha);
        out[2] = ChannelOverPaper(q[c.blue], alpha);
    }
}

void FinishPicture(Picture& picture) {
    const std::vector<uint8_t>& c = picture.colour;
    for (size_t i = 0; i + 2 < c.size(); i += 3)
        if (c[i] != c[i + 1] || c[i + 1] != c[i + 2]) return;
    picture.colour.clear();
    picture.colour.shrink_to_fit();
    picture.colourStep = picture.colourWidth = picture.colourHeight = 0;
}
