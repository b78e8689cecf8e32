#include "Canvas.h"
#include <algorithm>
#include <cmath>

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Rgb Canvas::pixel(int x, int y) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    uint32_t v = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    return Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

void Canvas::setPixel(int x, int y, Rgb c) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) =
        0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    cairo_surface_mark_dirty(surface_);
}

void Canvas::savePng(const std::string& path) const {
    cairo_surface_write_to_png(surface_, path.c_str());
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

Rgb Mix(Rgb a, Rgb b, double t) {
    auto m = [t](uint8_t x, uint8_t y) {
        return uint8_t(std::lround(std::clamp(x + (y - x) * t, 0.0, 255.0)));
    };
    return Rgb{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb Lighter(Rgb c, double t) {
    return Mix(c, Rgb{255, 255, 255}, t);
}
Rgb Darker(Rgb c, double t) {
    return Mix(c, Rgb{0, 0, 0}, t);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void CopyPart(const Canvas& canvas, int x, int y, Canvas& part) {
    cairo_set_source_surface(part.cr(), canvas.surface(), -x, -y);
    cairo_paint(part.cr());
}

double TextWidth(cairo_t* cr, const std::string& text, double size, bool bold, const char* family) {
    cairo_save(cr);
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    return ext.x_advance;
}

void CenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                  bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    // Centre on the cap height so words of different letters sit on one line.
    double capHeight = fext.ascent * 0.72;
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy + capHeight / 2);
    cairo_show_text(cr, text.c_str());
}

void OutlinedText(cairo_t* cr, const std::string& text, double cx, double baseline, double size,
                  Rgb fill) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, baseline);
    cairo_text_path(cr, text.c_str());
    SetColor(cr, kInk);
    cairo_set_line_width(cr, size / 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, fill);
    cairo_fill(cr);
}
