// JPEG pictures through libjpeg-turbo, scanline by scanline: a grey JPEG goes straight into the
// picture's brightness. A file that ends early, or whose picture data is damaged, is refused
// where libjpeg would only warn and fill the rest in grey.
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <memory>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h, which it needs: the codes of the warnings.
#include <jerror.h>

#include "making/PictureDecoders.h"
#include "making/PictureDecoding.h"

namespace {

// A progressive JPEG can hold any number of scans, each a pass over the whole picture; a camera
// or an editor writes about ten.
constexpr int MAX_SCANS = 500;

// Everything the decoder and its callbacks change, on the heap: libjpeg leaves a failed picture
// by longjmp, past the frames of the functions it calls, to the one that called setjmp.
struct JpegReading {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    PictureVerdict verdict;
    std::vector<uint8_t> row, rgb; // a decoded scanline, and CMYK's in red, green and blue
};

JpegReading& ReadingOf(j_common_ptr info) {
    return *static_cast<JpegReading*>(info->client_data);
}

void Refuse(j_common_ptr info) {
    JpegReading& r = ReadingOf(info);
    if (!r.verdict.Refused()) {
        char message[JMSG_LENGTH_MAX] = {};
        info->err->format_message(info, message);
        r.verdict = Unreadable(message);
    }
    std::longjmp(r.failed, 1);
}

// Warnings that mean the picture is not all there: the rest would be drawn in grey or garbled.
void Warn(j_common_ptr info, int level) {
    if (level >= 0) return; // a trace message
    switch (info->err->msg_code) {
    case JWRN_JPEG_EOF:
        ReadingOf(info).verdict = CutShort();
        std::longjmp(ReadingOf(info).failed, 1);
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
        Refuse(info);
    default:
        break; // bytes between the parts, an unusual marker: the picture is whole
    }
}

void CountScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->is_decompressor && decompress->input_scan_number > MAX_SCANS) {
        JpegReading& r = ReadingOf(info);
        r.verdict = Unreadable("it holds more scans than a picture needs");
        std::longjmp(r.failed, 1);
    }
}

// An Adobe CMYK pixel, stored inverted as Photoshop writes it, in red, green and blue.
uint8_t InkedBy(uint8_t value, uint8_t black) {
    const unsigned t = unsigned(value) * black + 128;
    return uint8_t((t + (t >> 8)) >> 8);
}

// The scanlines into the picture. It keeps no object of its own, since libjpeg may leave it by
// longjmp.
void ReadScanlines(JpegReading& r, const uint8_t* data, size_t size, Picture& picture) {
    jpeg_decompress_struct& info = r.info;
    jpeg_create_decompress(&info);
    info.progress = &r.progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    r.verdict = SizeRefusal(info.image_width, info.image_height);
    if (r.verdict.Refused()) return;
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    const int w = int(info.output_width), h = int(info.output_height);
    StartPicture(picture, w, h, !grey);
    r.row.resize(size_t(w) * size_t(info.output_components));
    if (cmyk) r.rgb.resize(size_t(w) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW out = grey ? &picture.grey[size_t(y) * size_t(w)] : r.row.data();
        if (jpeg_read_scanlines(&info, &out, 1) != 1) break;
        if (grey) continue; // a grey pixel over paper is itself
        if (!cmyk) {
            KeepRow(picture, y, out, PIXELS_RGB);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &out[4 * x];
            for (int c = 0; c < 3; ++c)
                r.rgb[size_t(3 * x + c)] = InkedBy(p[c], p[3]);
        }
        KeepRow(picture, y, r.rgb.data(), PIXELS_RGB);
    }
    if (info.output_scanline < info.output_height) {
        r.verdict = CutShort();
        return;
    }
    FinishPicture(picture);
}

} // namespace

PictureVerdict DecodeJpeg(const uint8_t* data, size_t size, Picture& picture) {
    const auto reading = std::make_unique<JpegReading>();
    reading->info.client_data = reading.get();
    reading->info.err = jpeg_std_error(&reading->errors);
    reading->errors.error_exit = Refuse;
    reading->errors.emit_message = Warn;
    reading->progress.progress_monitor = CountScans;
    if (setjmp(reading->failed)) {
        jpeg_destroy_decompress(&reading->info);
        return reading->verdict;
    }
    ReadScanlines(*reading, data, size, picture);
    jpeg_destroy_decompress(&reading->info);
    return reading->verdict;
}
