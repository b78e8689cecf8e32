#include "making/InputPicture.h"

#include <algorithm>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

#include "pages/WholeFile.h"
#ifdef PIGMENTIA_SVG
#include "making/SvgPicture.h"
#endif

namespace {

// A picture this large would take gigabytes once decoded; no drawing needs it.
constexpr uint64_t MAX_PICTURE_PIXELS = 100'000'000;

// The file's bytes as the decoders read them, noting when one asks for bytes past the end: stb's
// BMP and GIF decoders take what is missing for zeros and so draw black where a cut-short picture
// ends, where its PNG and JPEG decoders refuse.
struct PICTURE_BYTES {
    const std::vector<uint8_t>& bytes;
    size_t next = 0;
    bool bRanOut = false;
};

int ReadBytes(void* user, char* data, int size) {
    auto& in = *static_cast<PICTURE_BYTES*>(user);
    if (in.next >= in.bytes.size()) in.bRanOut = true;
    const size_t n =
        std::min(size_t(std::max(size, 0)), in.bytes.size() - std::min(in.next, in.bytes.size()));
    if (n) std::memcpy(data, in.bytes.data() + in.next, n);
    in.next += n;
    return int(n);
}

void SkipBytes(void* user, int n) {
    auto& in = *static_cast<PICTURE_BYTES*>(user);
    if (n < 0) return; // stb never skips back
    in.next += size_t(n);
    if (in.next > in.bytes.size()) in.bRanOut = true;
}

int AtEnd(void* user) {
    const auto& in = *static_cast<PICTURE_BYTES*>(user);
    return in.next >= in.bytes.size();
}

bool DecoderFillsTheEnd(const std::vector<uint8_t>& bytes) {
    return (bytes.size() >= 2 && std::memcmp(bytes.data(), "BM", 2) == 0) ||
           (bytes.size() >= 4 && std::memcmp(bytes.data(), "GIF8", 4) == 0);
}

// Why stb refused the picture. Some of its refusals (a GIF without an image, an LZW code size
// beyond 12) leave no reason, and a reason once given stays until the next one.
PictureVerdict Refusal() {
    const char* reason = stbi_failure_reason();
    return {PictureRefusal::CANNOT_BE_READ,
            reason && *reason ? reason : "it holds no picture that can be decoded"};
}

bool IsSvg(const std::filesystem::path& path) {
    const auto& name = path.native();
    if (name.size() < 4) return false;
    std::string end;
    for (size_t i = name.size() - 4; i < name.size(); ++i)
        end += char(name[i] >= 'A' && name[i] <= 'Z' ? name[i] - 'A' + 'a' : name[i]);
    return end == ".svg";
}

// The decoded pixels, row by row, into the picture: its brightness, and its colours when the
// file has colour channels.
void KeepPixels(const uint8_t* pixels, int w, int h, int channels, Picture& picture) {
    constexpr PIXEL_LAYOUT LAYOUTS[] = {PIXELS_GREY, PIXELS_GREY_ALPHA, PIXELS_RGB, PIXELS_RGBA};
    const PIXEL_LAYOUT layout = LAYOUTS[std::clamp(channels, 1, 4) - 1];
    StartPicture(picture, w, h, channels >= 3);
    for (int y = 0; y < h; ++y)
        KeepRow(picture, y, pixels + size_t(y) * size_t(w) * size_t(channels), layout);
    FinishPicture(picture);
}

} // namespace

PictureVerdict ReadPicture(const std::filesystem::path& path, Picture& picture) {
    if (IsSvg(path)) {
#ifdef PIGMENTIA_SVG
        return ReadSvgPicture(path, picture);
#else
        return {PictureRefusal::CANNOT_BE_READ,
                "this build reads PNG, JPEG, BMP and GIF pictures, not SVG"};
#endif
    }
    std::vector<uint8_t> bytes;
    switch (ReadWholeFile(path, &bytes)) {
    case WHOLE_FILE_MISSING:
        return {PictureRefusal::CANNOT_BE_OPENED, ""};
    case WHOLE_FILE_UNREADABLE:
        return {PictureRefusal::CANNOT_BE_READ, ""};
    case WHOLE_FILE_READ:
        break;
    }
    if (bytes.empty()) return {PictureRefusal::EMPTY, ""};
    if (bytes.size() > size_t(INT32_MAX)) return {PictureRefusal::TOO_LARGE, ""};

    int w = 0, h = 0, channels = 0;
    const int size = int(bytes.size());
    stbi__err(nullptr, nullptr); // no reason left from an earlier picture
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels)) return Refusal();
    if (w <= 0 || h <= 0) return {PictureRefusal::EMPTY, ""};
    if (uint64_t(w) * uint64_t(h) > MAX_PICTURE_PIXELS)
        return {PictureRefusal::TOO_LARGE, std::to_string(w) + "x" + std::to_string(h) + " pixels"};
    // Decoded as the file holds it (grey, grey and alpha, colour, colour and alpha), and only then
    // reduced to one byte a pixel and a small grid of colour: a grey picture is never spread out
    // to four.
    PICTURE_BYTES in{bytes};
    const stbi_io_callbacks callbacks = {ReadBytes, SkipBytes, AtEnd};
    uint8_t* pixels = stbi_load_from_callbacks(&callbacks, &in, &w, &h, &channels, 0);
    if (!pixels) return Refusal();
    if (in.bRanOut && DecoderFillsTheEnd(bytes)) {
        stbi_image_free(pixels);
        return {PictureRefusal::CANNOT_BE_READ, "the file ends before the picture does"};
    }
    KeepPixels(pixels, w, h, channels, picture);
    stbi_image_free(pixels);
    return {};
}
