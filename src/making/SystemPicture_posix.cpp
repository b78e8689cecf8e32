#include "making/SystemPicture.h"

#include <cstring>
#include <vector>

#include "making/PictureDecoders.h"
#include "making/PictureDecoding.h"
#include "pages/WholeFile.h"

namespace {

bool StartsWith(const uint8_t* data, size_t size, const char* signature, size_t n) {
    return size >= n && std::memcmp(data, signature, n) == 0;
}

} // namespace

PictureVerdict DecodePicture(const uint8_t* data, size_t size, Picture& picture) {
    if (size == 0) return {PictureRefusal::EMPTY, ""};
    if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) return DecodePng(data, size, picture);
    if (StartsWith(data, size, "\xff\xd8\xff", 3)) return DecodeJpeg(data, size, picture);
    if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6))
        return DecodeGif(data, size, picture);
    if (StartsWith(data, size, "BM", 2)) return DecodeBmp(data, size, picture);
    return Unreadable("it is not a PNG, JPEG, BMP or GIF picture");
}

PictureVerdict ReadSystemPicture(const std::filesystem::path& path, Picture& picture) {
    std::vector<uint8_t> bytes;
    switch (ReadWholeFile(path, &bytes)) {
    case WHOLE_FILE_MISSING:
        return {PictureRefusal::CANNOT_BE_OPENED, ""};
    case WHOLE_FILE_UNREADABLE:
        return {PictureRefusal::CANNOT_BE_READ, ""};
    case WHOLE_FILE_READ:
        break;
    }
    return DecodePicture(bytes.data(), bytes.size(), picture);
}
