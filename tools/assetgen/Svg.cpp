/*
 * Renders an SVG drawing onto a Canvas and reads such a canvas back as a mask of paper and
 * outline. The chosen style decides which sheet, if any, is laid over the drawing before it is
 * painted on white. A drawing that cannot be loaded, styled, measured or rendered ends the program
 * with status 1, so callers have no error to handle.
 */
#include "Svg.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <librsvg/rsvg.h>

namespace {

// Every shape becomes paper inside a black outline; only shapes marked "ink" stay solid black.
const char kLineArtStyle[] = "* { fill: #ffffff !important; stroke: #000000 !important;"
                             "  shape-rendering: crispEdges !important; }"
                             ".ink { fill: #000000 !important; }";
// The title page's name and its stars (the shapes filled in the stars' yellow) left out.
const char kSceneryStyle[] = "text, [fill=\"#ffe05a\"] { display: none !important; }";

[[noreturn]] void Fail(const std::string& path, GError* error) {
    std::fprintf(stderr, "assetgen: %s: %s\n", path.c_str(), error ? error->message : "failed");
    std::exit(1);
}

} // namespace

void RenderSvg(const std::string& path, Canvas& canvas, SvgStyle style) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) Fail(path, error);
    const char* sheet = style == SvgStyle::LineArt   ? kLineArtStyle
                        : style == SvgStyle::Scenery ? kSceneryStyle
                                                     : nullptr;
    if (sheet && !rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(sheet),
                                             std::strlen(sheet), &error))
        Fail(path, error);

    gdouble w = 0, h = 0;
    // Both sizes are divisors below, so a drawing without a positive size in pixels is refused; no
    // GError exists here, and Fail prints "failed".
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0)
        Fail(path, nullptr);
    // The larger ratio covers the canvas: a 100x100 drawing on 640x480 gets scale 6.4, so a
    // 640x640 viewport starting at y = -80.
    double scale = std::max(canvas.width() / w, canvas.height() / h);
    double vw = w * scale, vh = h * scale;
    RsvgRectangle viewport{(canvas.width() - vw) / 2, (canvas.height() - vh) / 2, vw, vh};

    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // Whatever the drawing leaves transparent stays white, which LineArtPaper counts as paper.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (style == SvgStyle::LineArt) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) Fail(path, error);
    cairo_restore(cr);
    g_object_unref(handle);
}

std::vector<uint8_t> LineArtPaper(const Canvas& canvas) {
    std::vector<uint8_t> paper(size_t(canvas.width()) * size_t(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb c = canvas.pixel(x, y);
            // Light means a channel average of at least 128: a sum of 384 is paper, 383 is
            // outline.
            paper[size_t(y) * size_t(canvas.width()) + size_t(x)] = c.r + c.g + c.b >= 3 * 128;
        }
    return paper;
}
