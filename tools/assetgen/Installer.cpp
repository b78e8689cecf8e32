#include "Installer.h"

#include <cairo.h>
#include <cmath>

#include "BmpFile.h"
#include "Frame.h"
#include "Svg.h"
#include "pages/ColorTable.h"

namespace {

constexpr int WIDTH = 164, HEIGHT = 314; // the installer's welcome and finish pages show this

// The size of the book's face at which `text` is `width` wide.
double FittedSize(cairo_t* cr, const char* text, double width) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    return 100 * width / ext.width;
}

// A page of the book in its colours, framed in ink, with its top left corner at (x, y).
void Page(cairo_t* cr, const std::string& svg, double x, double y, int w, int h) {
    Canvas page(w, h);
    RenderSvg(svg, page, SvgStyle::Colour);
    cairo_set_source_surface(cr, page.surface(), x, y);
    cairo_paint(cr);
    cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

} // namespace

void WriteInstallerPicture(const std::string& artDir, const std::string& path) {
    Canvas picture(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            picture.setPixel(x, y, WoodColor(x + 40, y + 120, false));
    cairo_t* cr = picture.cr();
    RoundedRect(cr, 1.5, 1.5, WIDTH - 3, HEIGHT - 3, 10);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, 8, 8, WIDTH - 16, HEIGHT - 16, 8);
    SetColor(cr, kCream);
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(Rgb{222, 168, 104}, 0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    OutlinedText(cr, "Pigmentia", WIDTH / 2.0, 48, FittedSize(cr, "Pigmentia", 132),
                 Rgb{255, 204, 0});
    Page(cr, artDir + "/pages/allosaurus.svg", 14, 66, 136, 95);
    Page(cr, artDir + "/pages/zephyrosaurus.svg", 14, 170, 136, 95);

    // Blobs of the book's own paints along the bottom: red, orange, yellow, green, blue, violet.
    const int paints[6] = {37, 35, 46, 39, 38, 41};
    for (int i = 0; i < 6; ++i) {
        const COLOR_ENTRY& paint = ColorTable[paints[i]];
        cairo_arc(cr, 27 + 22 * i, 287, 8, 0, 2 * M_PI);
        SetColor(cr, Rgb{paint.red, paint.green, paint.blue});
        cairo_fill_preserve(cr);
        SetColor(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    SaveBmp24(picture, path);
}
