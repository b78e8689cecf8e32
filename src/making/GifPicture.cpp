// GIF pictures through giflib: the first image, line by line, on its screen; what it leaves
// uncovered and its transparent colour are paper.
#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <vector>

#include "making/PictureDecoders.h"
#include "making/PictureDecoding.h"

namespace {

struct GifBytes {
    const uint8_t* data;
    size_t size, next = 0;
    bool ranOut = false;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int n) {
    auto& in = *static_cast<GifBytes*>(gif->UserData);
    const size_t wanted = size_t(std::max(n, 0)), given = std::min(wanted, in.size - in.next);
    if (given < wanted) in.ranOut = true;
    std::memcpy(out, in.data + in.next, given);
    in.next += given;
    return int(given);
}

PictureVerdict Refusal(int error, const GifBytes& in) {
    if (in.ranOut) return CutShort();
    switch (error) {
    case D_GIF_ERR_NOT_ENOUGH_MEM:
        return {PictureRefusal::TOO_LARGE, ""};
    case D_GIF_ERR_READ_FAILED: // also a code size beyond what GIF allows
    case D_GIF_ERR_DATA_TOO_BIG:
    case D_GIF_ERR_IMAGE_DEFECT:
    case D_GIF_ERR_WRONG_RECORD:
        return Unreadable("it is damaged");
    default:
        return Unreadable(GifErrorString(error) ? GifErrorString(error) : "");
    }
}

// The transparent colour the graphic control block before the image names, or -1.
int TransparentColour(GifFileType* gif, int* error) {
    int transparent = -1, code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return *error = gif->Error, -1;
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 && (block[1] & 1))
        transparent = block[4];
    while (block)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return *error = gif->Error, -1;
    return transparent;
}

// The first image of an opened GIF into the picture.
PictureVerdict ReadFirstImage(GifFileType* gif, const GifBytes& in, Picture& picture) {
    const PictureVerdict size =
        SizeRefusal(uint64_t(std::max(gif->SWidth, 0)), uint64_t(std::max(gif->SHeight, 0)));
    if (size.Refused()) return size;
    int transparent = -1, error = 0;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    do {
        if (DGifGetRecordType(gif, &record) == GIF_ERROR) return Refusal(gif->Error, in);
        if (record == EXTENSION_RECORD_TYPE) {
            const int t = TransparentColour(gif, &error);
            if (error) return Refusal(error, in);
            if (t >= 0) transparent = t;
        }
        if (record == TERMINATE_RECORD_TYPE) return Unreadable("it holds no picture");
    } while (record != IMAGE_DESC_RECORD_TYPE);
    if (DGifGetImageDesc(gif) == GIF_ERROR) return Refusal(gif->Error, in);
    const GifImageDesc& image = gif->Image;
    const ColorMapObject* colours = image.ColorMap ? image.ColorMap : gif->SColorMap;
    if (!colours) return Unreadable("it has no colour table");
    if (image.Width <= 0 || image.Height <= 0 || SizeRefusal(image.Width, image.Height).Refused())
        return Unreadable("its picture's size is damaged");

    // The screen, paper where the image does not reach, then the image's lines as they come.
    const int w = gif->SWidth, h = gif->SHeight;
    StartPicture(picture, w, h, true);
    std::vector<uint8_t> row(size_t(w) * 4, 0);
    for (int y = 0; y < h; ++y)
        if (y < image.Top || y >= image.Top + image.Height)
            KeepRow(picture, y, row.data(), PIXELS_RGBA);
    std::vector<GifPixelType> line(size_t(image.Width));
    const int x0 = std::min(image.Left, w), x1 = std::min(image.Left + image.Width, w);
    // Interlaced lines come every 8th from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    const int passes = image.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int i = image.Interlace ? starts[pass] : 0; i < image.Height;
             i += image.Interlace ? steps[pass] : 1) {
            if (DGifGetLine(gif, line.data(), image.Width) == GIF_ERROR)
                return Refusal(gif->Error, in);
            const int y = image.Top + i;
            if (y >= h) continue; // beyond the screen
            std::fill(row.begin(), row.end(), 0);
            for (int x = x0; x < x1; ++x) {
                const int index = line[size_t(x - image.Left)];
                if (index == transparent || index >= colours->ColorCount) continue;
                const GifColorType& c = colours->Colors[index];
                uint8_t* p = &row[size_t(x) * 4];
                p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
            }
            KeepRow(picture, y, row.data(), PIXELS_RGBA);
        }
    FinishPicture(picture);
    return {};
}

} // namespace

PictureVerdict DecodeGif(const uint8_t* data, size_t size, Picture& picture) {
    GifBytes in{data, size};
    int error = 0;
    GifFileType* gif = DGifOpen(&in, ReadBytes, &error);
    if (!gif) return Refusal(error, in);
    const PictureVerdict verdict = ReadFirstImage(gif, in, picture);
    DGifCloseFile(gif, &error);
    return verdict;
}
