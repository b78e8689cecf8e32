// BMP pictures through gdk-pixbuf's loader (the one librsvg's own pictures go through), asked for
// by name so that no other of its loaders sees the file. Its picture is whole in memory, 3 or 4
// bytes a pixel, while it is kept row by row; its size is checked from the file's header before
// the loader sets that memory aside.
#include <algorithm>
#include <cstring>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <vector>

#include "making/PictureDecoders.h"
#include "making/PictureDecoding.h"

namespace {

template <class T> T Field(const uint8_t* data, size_t at) {
    T value;
    std::memcpy(&value, data + at, sizeof value);
    return value;
}

// The size the header gives: a core header's 16-bit fields, or the later headers' 32-bit ones
// (a negative height is a picture stored top row first).
PictureVerdict HeaderRefusal(const uint8_t* data, size_t size) {
    if (size < 26) return CutShort();
    const uint32_t header = Field<uint32_t>(data, 14);
    if (header == 12) return SizeRefusal(Field<uint16_t>(data, 18), Field<uint16_t>(data, 20));
    if (header < 40) return Unreadable("its header is damaged");
    const int64_t width = Field<int32_t>(data, 18), height = Field<int32_t>(data, 22);
    if (width <= 0 || height == 0) return {PictureRefusal::EMPTY, ""};
    return SizeRefusal(uint64_t(width), uint64_t(height < 0 ? -height : height));
}

// The rows the loader has drawn: a file that ends early leaves some undrawn without a word.
struct RowsDrawn {
    std::vector<bool> drawn;
};

void OnAreaUpdated(GdkPixbufLoader*, int, int y, int, int height, gpointer data) {
    auto& rows = *static_cast<RowsDrawn*>(data);
    for (int row = std::max(y, 0); row < y + height && row < int(rows.drawn.size()); ++row)
        rows.drawn[size_t(row)] = true;
}

void OnAreaPrepared(GdkPixbufLoader* loader, gpointer data) {
    const GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
    static_cast<RowsDrawn*>(data)->drawn.assign(size_t(gdk_pixbuf_get_height(pixbuf)), false);
}

PictureVerdict Failure(GError* error) {
    std::string why = error ? error->message : "";
    if (error) g_error_free(error);
    return Unreadable(why);
}

} // namespace

PictureVerdict DecodeBmp(const uint8_t* data, size_t size, Picture& picture) {
    if (const PictureVerdict header = HeaderRefusal(data, size); header.Refused()) return header;
    GError* error = nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("bmp", &error);
    if (!loader) return Failure(error);
    RowsDrawn rows;
    g_signal_connect(loader, "area-prepared", G_CALLBACK(OnAreaPrepared), &rows);
    g_signal_connect(loader, "area-updated", G_CALLBACK(OnAreaUpdated), &rows);
    const bool written = gdk_pixbuf_loader_write(loader, data, size, &error);
    // Closing tells the loader the file ends here: a loader that still waits for its header
    // fails then.
    const bool closed = gdk_pixbuf_loader_close(loader, written ? &error : nullptr);
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
    PictureVerdict verdict;
    if (!written)
        verdict = Failure(error);
    else if (!closed || !pixbuf)
        verdict = (g_clear_error(&error), CutShort());
    else if (std::find(rows.drawn.begin(), rows.drawn.end(), false) != rows.drawn.end())
        verdict = CutShort();
    else if (gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB ||
             gdk_pixbuf_get_bits_per_sample(pixbuf) != 8)
        verdict = Unreadable("it is in a form this reader does not know");
    else {
        const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
        const int stride = gdk_pixbuf_get_rowstride(pixbuf);
        const PIXEL_LAYOUT layout = gdk_pixbuf_get_has_alpha(pixbuf) ? PIXELS_RGBA : PIXELS_RGB;
        const uint8_t* pixels = gdk_pixbuf_read_pixels(pixbuf);
        StartPicture(picture, w, h, true);
        for (int y = 0; y < h; ++y)
            KeepRow(picture, y, pixels + size_t(y) * size_t(stride), layout);
        FinishPicture(picture);
    }
    g_object_unref(loader);
    return verdict;
}
