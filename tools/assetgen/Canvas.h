// A cairo image surface with its drawing context: everything the generator paints is drawn into
// one.
#pragma once
#include <cairo.h>
#include <cstdint>
#include <string>

#include "base/BookColours.h"

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixels, y counted from the top; the surface is flushed before reading.
    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb c);

    // The surface as a PNG, for looking at what the generator made.
    void savePng(const std::string& path) const;

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The book's ink and cream (base/BookColours.h).
inline const Rgb kInk{BOOK_INK.red, BOOK_INK.green, BOOK_INK.blue};
inline const Rgb kCream{BOOK_CREAM.red, BOOK_CREAM.green, BOOK_CREAM.blue};

// Drawing helpers shared by the pictures.
void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);
Rgb Darker(Rgb c, double t);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Fills `part` with what `canvas` shows from (x, y) on.
void CopyPart(const Canvas& canvas, int x, int y, Canvas& part);

// The book's face, and its condensed cut (the same letters at the same height, about nine tenths
// as wide) for a word the small faces have too little room for.
inline constexpr const char* kBookFace = "DejaVu Sans";
inline constexpr const char* kCondensedFace = "DejaVu Sans Condensed";

// How far a text in the book's face (or `family`) advances at `size` pixels.
double TextWidth(cairo_t* cr, const std::string& text, double size, bool bold = true,
                 const char* family = kBookFace);

// Text in the book's face (DejaVu Sans, bold when asked), centred on (cx, cy).
void CenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                  bool bold = true);

// Big words in bold letters filled with `fill` and outlined in ink, centred on cx with their
// baseline at `baseline`.
void OutlinedText(cairo_t* cr, const std::string& text, double cx, double baseline, double size,
                  Rgb fill);
