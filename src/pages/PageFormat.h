// The page file layout: a device-independent bitmap file whose type field holds "P2".
#pragma once
#include <cstdint>

constexpr int PAGE_WIDTH = 660;
constexpr int PAGE_HEIGHT = 460;
constexpr int COLOR_OUTLINE = 0;
constexpr int COLOR_PAPER = 225;
constexpr int nColorCount = 226;

// The page store holds exactly one page of this size; a coloured page file is its headers followed
// by one colour index per pixel.
constexpr uint32_t PAGE_PIXEL_BYTES = PAGE_WIDTH * PAGE_HEIGHT;               // 303600
constexpr uint32_t PAGE_HEADER_BYTES = 14 + 1064;                             // 1078
constexpr uint32_t PAGE_FILE_BYTES = PAGE_HEADER_BYTES + PAGE_PIXEL_BYTES;    // 304678
constexpr uint32_t PRINT_BUFFER_BYTES = (PAGE_WIDTH + 8) * (PAGE_HEIGHT + 8); // 312624
constexpr uint16_t PAGE_FILE_TYPE = 'P' | ('2' << 8); // "P2" as the first two bytes

#pragma pack(push, 1)
struct PAGE_FILE_HEADER {
    uint16_t bfType; // "P2"
    uint32_t bfSize;
    uint16_t bfReserved1; // the page-blank flag: read and set it through the two below
    uint16_t bfReserved2;
    uint32_t bfOffBits;

    // The page-blank flag: PAGE_BLANK once the wipe has cleared the page, PAGE_NOT_BLANK once a
    // fill has coloured it; Clear works only on a page that is not blank.
    uint16_t BlankFlag() const { return bfReserved1; }
    void SetBlankFlag(uint16_t nFlag) { bfReserved1 = nFlag; }
};
constexpr uint16_t PAGE_NOT_BLANK = 0, PAGE_BLANK = 1;

struct PAGE_INFO_HEADER {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};

struct PAGE_RGBQUAD {
    uint8_t rgbBlue, rgbGreen, rgbRed, rgbReserved;
};

// Laid out exactly as a BITMAPINFO with 256 colours, so drawing and printing can hand it to GDI.
struct PAGE_INFO {
    PAGE_INFO_HEADER bmiHeader;
    PAGE_RGBQUAD bmiColors[256];
};
#pragma pack(pop)

static_assert(sizeof(PAGE_FILE_HEADER) == 14, "file header is 14 bytes");
static_assert(sizeof(PAGE_INFO_HEADER) == 40, "info header is 40 bytes");
static_assert(sizeof(PAGE_INFO) == 1064, "info header and colour table are 1064 bytes");
