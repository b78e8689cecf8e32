#include "Icons.h"
#include <cairo-svg.h>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "AssetList.h"
#include "FileOut.h"

namespace {

struct Image {
    int size;
    std::vector<uint32_t> argb; // premultiplied as cairo keeps it, rows from the top
};

// Icon: a round palette with blobs of paint.
void PaintIcon(cairo_t* cr, int size) {
    double s = size / 48.0;
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 24, 3);
    cairo_curve_to(cr, 40, 3, 46, 14, 45, 24);
    cairo_curve_to(cr, 44, 32, 36, 31, 33, 34);
    cairo_curve_to(cr, 30, 38, 36, 45, 24, 45);
    cairo_curve_to(cr, 10, 45, 3, 35, 3, 24);
    cairo_curve_to(cr, 3, 12, 12, 3, 24, 3);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.93, 0.78, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.23, 0.14, 0.09);
    cairo_set_line_width(cr, size < 24 ? 3.5 : 2.5);
    cairo_stroke(cr);
    const double blobs[5][5] = {{14, 14, 0.93, 0.19, 0.15},
                                {26, 10, 1.0, 0.8, 0.0},
                                {36, 17, 0.0, 0.6, 0.22},
                                {12, 27, 0.2, 0.45, 0.95},
                                {20, 37, 0.75, 0.3, 0.82}};
    for (auto& b : blobs) {
        cairo_arc(cr, b[0], b[1], 5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, b[2], b[3], b[4]);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.23, 0.14, 0.09);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// Cursor: a brush lying from the top right to the bottom left, bristles down at (2, 29).
void PaintCursor(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_translate(cr, 2, 29);
    cairo_rotate(cr, -M_PI / 4);
    // bristles, ending in a point at the origin
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 3, -4, 5, -5, 9, -5);
    cairo_line_to(cr, 9, 5);
    cairo_curve_to(cr, 5, 5, 3, 4, 0, 0);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.9, 0.15, 0.2);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // ferrule
    cairo_rectangle(cr, 9, -4.5, 7, 9);
    cairo_set_source_rgb(cr, 0.8, 0.82, 0.86);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
    // handle
    cairo_move_to(cr, 16, -3.5);
    cairo_line_to(cr, 38, -2);
    cairo_line_to(cr, 38, 2);
    cairo_line_to(cr, 16, 3.5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.75, 0.1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
}

// Renders one image; with a path, the same pixels are also written there as a PNG file.
template <class Painter> Image Render(int size, const Painter& paint, const std::string& png = {}) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (!png.empty() && cairo_surface_write_to_png(surface, png.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", png.c_str());
        std::exit(1);
    }
    Image image{size, std::vector<uint32_t>(size_t(size * size))};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            uint32_t a = p >> 24;
            auto un = [a](uint32_t c) { return a ? std::min(255u, c * 255 / a) : 0u; };
            image.argb[size_t(y * size + x)] =
                a << 24 | un(p >> 16 & 255) << 16 | un(p >> 8 & 255) << 8 | un(p & 255);
        }
    cairo_surface_destroy(surface);
    return image;
}

// The image data of one icon or cursor entry: a bottom-up 32-bit bitmap of double height
// followed by its one-bit AND mask.
std::vector<uint8_t> EntryData(const Image& image) {
    int n = image.size;
    ByteWriter out;
    out.u32(40);
    out.u32(uint32_t(n));
    out.u32(uint32_t(2 * n));
    out.u16(1);
    out.u16(32);
    out.u32(0);
    int maskRow = (n + 31) / 32 * 4;
    out.u32(uint32_t(n * n * 4 + maskRow * n));
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; ++x)
            out.u32(image.argb[size_t(y * n + x)]);
    for (int y = n - 1; y >= 0; --y) {
        std::vector<uint8_t> row(size_t(maskRow), 0);
        for (int x = 0; x < n; ++x)
            if ((image.argb[size_t(y * n + x)] >> 24) < 128)
                row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        out.append(row);
    }
    return out.written();
}

// ICO and CUR share one layout; a cursor's entry holds its hot spot where an icon's holds planes
// and bit count.
void WriteIconFile(const std::vector<Image>& images, int type, int hotX, int hotY,
                   const std::string& path) {
    ByteWriter out;
    out.u16(0);
    out.u16(uint16_t(type));
    out.u16(uint16_t(images.size()));
    std::vector<std::vector<uint8_t>> data;
    for (const Image& image : images)
        data.push_back(EntryData(image));
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        out.u8(uint8_t(images[i].size));
        out.u8(uint8_t(images[i].size));
        out.u8(0);
        out.u8(0);
        out.u16(uint16_t(type == 1 ? 1 : hotX));
        out.u16(uint16_t(type == 1 ? 32 : hotY));
        out.u32(uint32_t(data[i].size()));
        out.u32(offset);
        offset += uint32_t(data[i].size());
    }
    for (auto& d : data)
        out.append(d);
    out.save(path);
    ListResource(path, type == 1 ? "ICON" : "CURSOR");
}

// The icon as a drawing for the Linux desktop, at any size: the 48-pixel image's outlines.
void WriteScalableIcon(const std::string& path) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), 48, 48);
    cairo_t* cr = cairo_create(surface);
    PaintIcon(cr, 48);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

} // namespace

void WriteIconAndCursor(const std::string& outDir) {
    std::vector<Image> icons;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        auto paint = [size](cairo_t* cr) { PaintIcon(cr, size); };
        Image image =
            Render(size, paint, outDir + "/icons/pigmentia-" + std::to_string(size) + ".png");
        if (size == 16 || size == 32 || size == 48) icons.push_back(std::move(image));
    }
    // HUEIcon: the programs' icon, under the resource name the first edition gave it.
    WriteIconFile(icons, 1, 0, 0, outDir + "/HUEIcon.ico");
    WriteScalableIcon(outDir + "/icons/pigmentia.svg");
    WriteIconFile({Render(32, PaintCursor)}, 2, 2, 29, outDir + "/EditCursor.cur");
}
