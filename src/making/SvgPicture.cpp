#include "making/SvgPicture.h"

#include <algorithm>
#include <cmath>
#include <librsvg/rsvg.h>

#include "pages/PageFormat.h"

namespace {

constexpr int OVERSAMPLING = 3;

// The parser's message on one line: libxml2's end in a line break, some span several lines.
PictureVerdict Failure(GError* error) {
    PictureVerdict verdict{PictureRefusal::CANNOT_BE_READ, ""};
    if (error) {
        std::string message = error->message;
        g_error_free(error);
        for (char& c : message)
            if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        message.erase(message.find_last_not_of(' ') + 1);
        verdict.detail = message.empty() ? std::string("it is not a drawing") : message;
    }
    return verdict;
}

} // namespace

PictureVerdict ReadSvgPicture(const std::filesystem::path& path, Picture& picture) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) return Failure(error);
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
        // Only a viewBox: its proportions are the drawing's.
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr,
                                             &hasViewBox, &viewBox);
        if (hasViewBox) w = viewBox.width, h = viewBox.height;
    }
    if (!(w > 0 && h > 0)) {
        g_object_unref(handle);
        return {PictureRefusal::EMPTY, ""};
    }
    const double scale = OVERSAMPLING * std::min(PAGE_WIDTH / w, PAGE_HEIGHT / h);
    const int width = std::max(1, int(std::lround(w * scale)));
    const int height = std::max(1, int(std::lround(h * scale)));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        cairo_surface_destroy(surface);
        return Failure(error);
    }

    // Cairo keeps native-endian 0xAARRGGBB words with the colour multiplied by alpha.
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    StartPicture(picture, width, height, true);
    std::vector<uint8_t> row(size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            const uint32_t a = argb >> 24;
            uint8_t* out = &row[size_t(x) * 4];
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = argb >> (16 - 8 * c) & 0xFF;
                out[c] = uint8_t(a ? (v * 255 + a / 2) / a : 0);
            }
            out[3] = uint8_t(a);
        }
        KeepRow(picture, y, row.data(), PIXELS_RGBA);
    }
    FinishPicture(picture);
    cairo_surface_destroy(surface);
    return {};
}

// GLib and fontconfig, which librsvg uses, keep some allocations until the process ends on
// purpose; the leak checker of the sanitizer build is told they are not this program's leaks.
// libxml2 (2.9.14 here) loses a block from xmlParseEntityValue, 100 bytes or more, for every entity
// a drawing declares: for a drawing that loads and whose handle is released as much as for one
// refused (an entity loop). The block never reaches this program, which only holds the handle and
// the error; the leak is libxml2's or librsvg's use of it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:librsvg-2."
           "so\nleak:xmlParseEntityValue\n";
}
