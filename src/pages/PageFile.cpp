#include "pages/PageFile.h"

#include <cstring>

namespace {

// A one-bit row is padded to a multiple of 32 bits: 84 bytes for 660 pixels.
constexpr uint32_t PRISTINE_ROW_BYTES = (PAGE_WIDTH + 31) / 32 * 4;
constexpr uint32_t PRISTINE_PIXEL_BYTES = PRISTINE_ROW_BYTES * PAGE_HEIGHT;

bool FitsStore(const PAGE_INFO_HEADER& h) {
    return h.biSize == sizeof(PAGE_INFO_HEADER) && h.biWidth == PAGE_WIDTH &&
           h.biHeight == PAGE_HEIGHT && h.biCompression == 0;
}

// The bytes of pixel data a page of this bit count holds: 0 for a count of neither page form.
uint32_t PixelBytes(uint16_t bitCount) {
    return bitCount == 1 ? PRISTINE_PIXEL_BYTES : bitCount == 8 ? PAGE_PIXEL_BYTES : 0;
}

// Whether a page the store can hold lies in its file as its headers say, so that it is drawn
// exactly as its pixels are: a page form's bit count on one plane; a colour table with an entry
// for every colour a pixel can name (biClrUsed 0 or that full count), ending before the pixels
// begin; a biSizeImage of 0 or the form's pixel bytes; and the file ending where the pixels end.
// bfSize is left alone: it tells nothing about the pixels, and a save writes it anew.
bool DescribesItsFile(const PAGE_FILE_HEADER& bmf, const PAGE_INFO_HEADER& h, uint64_t fileBytes) {
    const uint32_t pixelBytes = PixelBytes(h.biBitCount);
    if (pixelBytes == 0 || h.biPlanes != 1) return false;
    const uint32_t colors = 1u << h.biBitCount;
    return (h.biClrUsed == 0 || h.biClrUsed == colors) &&
           bmf.bfOffBits >= sizeof bmf + h.biSize + 4 * colors &&
           (h.biSizeImage == 0 || h.biSizeImage == pixelBytes) &&
           uint64_t{bmf.bfOffBits} + pixelBytes == fileBytes;
}

bool IsColouredPage(const PAGE_FILE_HEADER& bmf, const PAGE_INFO_HEADER& h) {
    return bmf.bfType == PAGE_FILE_TYPE && FitsStore(h) && h.biBitCount == 8;
}

// The book has one palette, and every page is drawn in it: the colours a file holds are never
// used, so a damaged colour table cannot turn a page black nor be saved back. The fourth bytes
// keep what was read.
void TakePaletteColours(const COLOR_ENTRY palette[256], PAGE_INFO* bmi) {
    for (int i = 0; i < 256; ++i) {
        bmi->bmiColors[i].rgbBlue = palette[i].blue;
        bmi->bmiColors[i].rgbGreen = palette[i].green;
        bmi->bmiColors[i].rgbRed = palette[i].red;
    }
}

int ReadPristinePixels(PAGE_SOURCE& source, const COLOR_ENTRY palette[256], PAGE_FILE_HEADER* bmf,
                       PAGE_INFO* bmi, uint8_t* pixels) {
    uint8_t packed[PRISTINE_PIXEL_BYTES];
    if (!source.ReadAt(bmf->bfOffBits, packed, sizeof packed)) return 0;
    for (int row = 0; row < PAGE_HEIGHT; ++row)
        ExpandBits(packed + row * PRISTINE_ROW_BYTES, pixels + row * PAGE_WIDTH, PAGE_WIDTH);

    TakePaletteColours(palette, bmi);
    PAGE_INFO_HEADER& h = bmi->bmiHeader;
    h.biClrUsed = 0;
    h.biBitCount = 8;
    h.biSizeImage = PAGE_PIXEL_BYTES;
    bmf->bfOffBits = h.biSize + 1038;
    bmf->bfSize = h.biSizeImage + bmf->bfOffBits;
    return 1;
}

} // namespace

void ExpandBits(const uint8_t* src, uint8_t* dst, int nPixels) {
    for (int i = 0; i < nPixels; ++i)
        dst[i] = (src[i / 8] >> (7 - i % 8)) & 1 ? COLOR_PAPER : COLOR_OUTLINE;
}

int ReadPageFile(PAGE_SOURCE& source, const COLOR_ENTRY palette[256], PAGE_FILE_HEADER* bmf,
                 PAGE_INFO* bmi, uint8_t* pixels) {
    if (!source.ReadAt(0, bmf, sizeof *bmf) || bmf->bfType != PAGE_FILE_TYPE) return 0;
    if (!source.ReadAt(sizeof *bmf, bmi, sizeof *bmi) || !FitsStore(bmi->bmiHeader) ||
        !DescribesItsFile(*bmf, bmi->bmiHeader, source.Size()))
        return 0;
    if (bmi->bmiHeader.biBitCount == 1)
        return ReadPristinePixels(source, palette, bmf, bmi, pixels);
    if (!source.ReadAt(bmf->bfOffBits, pixels, PAGE_PIXEL_BYTES)) return 0;
    TakePaletteColours(palette, bmi);
    return 1;
}

int WritePageFile(PAGE_SINK& sink, const PAGE_FILE_HEADER& bmf, const PAGE_INFO& bmi,
                  const uint8_t* pixels) {
    if (!pixels || !IsColouredPage(bmf, bmi.bmiHeader)) return 0;
    // The pixels always follow the full colour table directly, so the layout fields must say so
    // even when the page was read from a file that had a gap before its pixels or left a size or
    // the number of colours to its default.
    PAGE_FILE_HEADER header = bmf;
    header.bfOffBits = PAGE_HEADER_BYTES;
    header.bfSize = PAGE_FILE_BYTES;
    PAGE_INFO info = bmi;
    info.bmiHeader.biSizeImage = PAGE_PIXEL_BYTES;
    info.bmiHeader.biClrUsed = 0;
    return sink.Write(&header, sizeof header) && sink.Write(&info, sizeof info) &&
           sink.Write(pixels, PAGE_PIXEL_BYTES);
}

int WritePristinePage(PAGE_SINK& sink, const uint8_t* pixels) {
    // The plain one-bit bitmap layout with its two-colour table: black outline, white paper.
    constexpr uint32_t offBits = sizeof(PAGE_FILE_HEADER) + sizeof(PAGE_INFO_HEADER) + 8;
    const PAGE_FILE_HEADER bmf = {PAGE_FILE_TYPE, offBits + PRISTINE_PIXEL_BYTES, 0, 0, offBits};
    const PAGE_INFO_HEADER h = {
        sizeof(PAGE_INFO_HEADER), PAGE_WIDTH, PAGE_HEIGHT, 1, 1, 0,
        PRISTINE_PIXEL_BYTES,     3780,       3780,        2, 0}; // 96 dots per inch
    const PAGE_RGBQUAD colours[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    if (!sink.Write(&bmf, sizeof bmf) || !sink.Write(&h, sizeof h) ||
        !sink.Write(colours, sizeof colours))
        return 0;
    for (int row = 0; row < PAGE_HEIGHT; ++row) {
        uint8_t packed[PRISTINE_ROW_BYTES] = {};
        for (int x = 0; x < PAGE_WIDTH; ++x)
            if (pixels[row * PAGE_WIDTH + x] != COLOR_OUTLINE)
                packed[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        if (!sink.Write(packed, sizeof packed)) return 0;
    }
    return 1;
}
