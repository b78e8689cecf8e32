#include "InputPicture.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace {

// A picture this large would take gigabytes once decoded; no drawing needs it.
constexpr uint64_t MAX_PICTURE_PIXELS = 100'000'000;

bool IsSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return end == ".svg";
}

} // namespace

std::string ReadPicture(const std::string& path, Picture& picture) {
    if (IsSvg(path)) {
#ifdef PAGETOOL_SVG
        return ReadSvgPicture(path, picture);
#else
        return "cannot be read: this build reads PNG, JPEG, BMP and GIF pictures, not SVG";
#endif
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return "cannot be opened";
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                     std::istreambuf_iterator<char>()};
    if (file.bad()) return "cannot be read";
    if (bytes.empty()) return "is empty";
    if (bytes.size() > size_t(INT32_MAX)) return "is too large";

    int w = 0, h = 0, channels = 0;
    const int size = int(bytes.size());
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels))
        return std::string("cannot be read: ") + stbi_failure_reason();
    if (w <= 0 || h <= 0) return "is empty";
    if (uint64_t(w) * uint64_t(h) > MAX_PICTURE_PIXELS)
        return "is too large: " + std::to_string(w) + "x" + std::to_string(h) + " pixels";
    uint8_t* pixels = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
    if (!pixels) return std::string("cannot be read: ") + stbi_failure_reason();
    picture.width = w;
    picture.height = h;
    picture.rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    stbi_image_free(pixels);
    return "";
}
