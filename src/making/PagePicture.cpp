#include "making/PagePicture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    const uint8_t* p = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), p, p + size);
}

} // namespace

std::vector<uint8_t> PngBytes(int width, int height, int channels, const uint8_t* pixels) {
    std::vector<uint8_t> png;
    stbi_write_png_to_func(Append, &png, width, height, channels, pixels, width * channels);
    return png;
}

std::vector<uint8_t> PagePng(const LoadedPage& page) {
    // The program draws the store's pixels through the colour table of the page's header, which
    // the load has filled with the book's palette.
    const int w = PAGE_WIDTH, h = PAGE_HEIGHT;
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int index = page.pixels[size_t((PAGE_HEIGHT - 1 - y) * PAGE_WIDTH + x)];
            const PAGE_RGBQUAD& c = page.store.bmiPage.bmiColors[index];
            uint8_t* out = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            out[0] = c.rgbRed, out[1] = c.rgbGreen, out[2] = c.rgbBlue;
        }
    return PngBytes(w, h, 3, rgb.data());
}

std::vector<uint8_t> PngOf(const CrispPicture& picture) {
    return PngBytes(picture.width, picture.height, 3, picture.rgb.data());
}

std::vector<uint8_t> A4Png(const LoadedPage& page, const PageOutlines& outlines) {
    return PngOf(DrawCrispPage(page, outlines, A4_300DPI_LONG, A4_300DPI_SHORT, A4_300DPI_MARGIN,
                               PAGE_COLOURS::COLOURED));
}
