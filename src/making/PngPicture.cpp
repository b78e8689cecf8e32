// PNG pictures through libpng, row by row: a grey picture goes straight into the picture's
// brightness, so that a scan of 70 megapixels is held once.
#include <cstring>
#include <memory>
#include <png.h>
#include <vector>

#include "making/PictureDecoders.h"
#include "making/PictureDecoding.h"

namespace {

// Everything libpng's callbacks change, on the heap: libpng leaves a failed picture by
// longjmp, past the frames of the functions it calls, to the one that called setjmp.
struct PngReading {
    const uint8_t* data = nullptr;
    size_t size = 0, next = 0;
    PictureVerdict verdict;
    std::vector<uint8_t> rows; // decoded rows on their way to the picture
};

void ReadData(png_structp png, png_bytep out, size_t n) {
    auto& r = *static_cast<PngReading*>(png_get_io_ptr(png));
    if (n > r.size - r.next) {
        r.verdict = CutShort();
        png_longjmp(png, 1);
    }
    std::memcpy(out, r.data + r.next, n);
    r.next += n;
}

void Fail(png_structp png, png_const_charp message) {
    auto& r = *static_cast<PngReading*>(png_get_error_ptr(png));
    if (!r.verdict.Refused()) r.verdict = Unreadable(message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The rows into the picture, in the layouts of KeepRow: 8 bits a channel, the palette and
// transparency spelled out. It keeps no object of its own, since libpng may leave it by longjmp.
void ReadRows(png_structp png, png_infop info, PngReading& r, Picture& picture) {
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, type = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &type, nullptr, nullptr, nullptr);
    r.verdict = SizeRefusal(width, height);
    if (r.verdict.Refused()) return;
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png); // the high byte, as 8-bit readers take it
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    constexpr PIXEL_LAYOUT LAYOUTS[] = {PIXELS_GREY, PIXELS_GREY_ALPHA, PIXELS_RGB, PIXELS_RGBA};
    const int channels = png_get_channels(png, info);
    if (channels < 1 || channels > 4) png_error(png, "unexpected channels");
    const PIXEL_LAYOUT layout = LAYOUTS[channels - 1];
    const size_t rowBytes = png_get_rowbytes(png, info);
    const int w = int(width), h = int(height);
    StartPicture(picture, w, h, (type & PNG_COLOR_MASK_COLOR) != 0);
    if (layout == PIXELS_GREY) { // a grey pixel over paper is itself
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < h; ++y)
                png_read_row(png, &picture.grey[size_t(y) * size_t(w)], nullptr);
    } else if (passes == 1) {
        r.rows.resize(rowBytes);
        for (int y = 0; y < h; ++y) {
            png_read_row(png, r.rows.data(), nullptr);
            KeepRow(picture, y, r.rows.data(), layout);
        }
    } else { // an interlaced picture's rows come whole only with its last pass
        r.rows.resize(rowBytes * size_t(h));
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < h; ++y)
                png_read_row(png, &r.rows[size_t(y) * rowBytes], nullptr);
        for (int y = 0; y < h; ++y)
            KeepRow(picture, y, &r.rows[size_t(y) * rowBytes], layout);
    }
    FinishPicture(picture);
}

} // namespace

PictureVerdict DecodePng(const uint8_t* data, size_t size, Picture& picture) {
    const auto reading = std::make_unique<PngReading>();
    reading->data = data, reading->size = size;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, reading.get(), Fail, IgnoreWarning);
    if (!png) return Unreadable("out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return reading->verdict.Refused() ? reading->verdict : Unreadable("");
    }
    png_set_read_fn(png, reading.get(), ReadData);
    ReadRows(png, info, *reading, picture);
    png_destroy_read_struct(&png, &info, nullptr);
    return reading->verdict;
}
