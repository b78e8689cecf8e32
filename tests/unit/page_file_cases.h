// Page files for the tests of the loader and of the tools that share it: the two good forms, and
// the damaged files the program must refuse.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "pages/PageFormat.h"

template <class T> inline void Put(std::vector<uint8_t>& file, size_t offset, T value) {
    std::memcpy(file.data() + offset, &value, sizeof value);
}
template <class T> inline T Get(const std::vector<uint8_t>& file, size_t offset) {
    T value;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

// A zero-filled page file of that size with the fields every page has filled in.
inline std::vector<uint8_t> PageHeaders(uint32_t size, uint32_t offBits, uint16_t bitCount) {
    std::vector<uint8_t> file(size, 0);
    file[0] = 'P', file[1] = '2';
    Put<uint32_t>(file, 2, size);
    Put<uint32_t>(file, 10, offBits);
    Put<uint32_t>(file, 14, 40);
    Put<int32_t>(file, 18, PAGE_WIDTH);
    Put<int32_t>(file, 22, PAGE_HEIGHT);
    Put<uint16_t>(file, 26, 1);
    Put<uint16_t>(file, 28, bitCount);
    return file;
}

// Moves the pixel block of a page file to `offBits`, the file ending where the pixels end; moved
// in front of the colour table's end, the pixels overwrite it.
inline void MovePixels(std::vector<uint8_t>& file, uint32_t offBits) {
    const std::vector<uint8_t> pixels(file.begin() + Get<uint32_t>(file, 10), file.end());
    file.resize(offBits);
    file.insert(file.end(), pixels.begin(), pixels.end());
    Put<uint32_t>(file, 10, offBits);
}

// Outline where this is true; pixel (x, y) counted from the top.
inline bool IsOutline(int x, int y) {
    return (x * 7 + y * 3) % 5 == 0 || x == 0 || y == 0;
}

// A pristine page as the asset generator writes one: a one-bit 660x460 bitmap whose rows are
// padded to 84 bytes, here with the padding bits set so that a reader must ignore them.
inline std::vector<uint8_t> PristinePage() {
    const uint32_t rowBytes = 84, offBits = 14 + 40 + 8;
    std::vector<uint8_t> file = PageHeaders(offBits + rowBytes * PAGE_HEIGHT, offBits, 1);
    Put<uint16_t>(file, 8, 0x1234); // bfReserved2, carried along
    Put<uint32_t>(file, 34, rowBytes * PAGE_HEIGHT);
    Put<int32_t>(file, 38, 2835);
    Put<int32_t>(file, 42, 2836);
    Put<uint32_t>(file, 46, 2);
    Put<uint32_t>(file, 50, 2);
    Put<uint32_t>(file, 58, 0x00ffffff); // colour 1 white; colour 0 stays black
    for (int row = 0; row < PAGE_HEIGHT; ++row) {
        uint8_t* bits = file.data() + offBits + row * rowBytes;
        const int y = PAGE_HEIGHT - 1 - row; // bottom row first
        for (int x = 0; x < 672; ++x)
            if (x >= PAGE_WIDTH || !IsOutline(x, y)) bits[x / 8] |= 0x80 >> (x % 8);
    }
    return file;
}

// A coloured page in the form the program saves, with colours that no conversion produces.
inline std::vector<uint8_t> ColouredPage() {
    std::vector<uint8_t> file = PageHeaders(PAGE_FILE_BYTES, PAGE_HEADER_BYTES, 8);
    Put<uint16_t>(file, 6, 1); // blank flag
    Put<uint32_t>(file, 34, PAGE_PIXEL_BYTES);
    for (int i = 0; i < 1024; ++i)
        file[54 + i] = static_cast<uint8_t>(i * 5 + 1);
    for (uint32_t i = 0; i < PAGE_PIXEL_BYTES; ++i)
        file[PAGE_HEADER_BYTES + i] = static_cast<uint8_t>(1 + i % 224);
    return file;
}

struct BadPage {
    const char* what;
    bool pristine; // damaged from PristinePage(), else from ColouredPage()
    void (*damage)(std::vector<uint8_t>&);
};

inline const BadPage kBadPages[] = {
    {"bitmap signature", false, [](std::vector<uint8_t>& f) { f[0] = 'B', f[1] = 'M'; }},
    {"wider", false, [](std::vector<uint8_t>& f) { Put<int32_t>(f, 18, 661); }},
    {"narrower", true, [](std::vector<uint8_t>& f) { Put<int32_t>(f, 18, 600); }},
    {"taller", false, [](std::vector<uint8_t>& f) { Put<int32_t>(f, 22, 461); }},
    {"top-down rows", false, [](std::vector<uint8_t>& f) { Put<int32_t>(f, 22, -460); }},
    {"bit count 4", false, [](std::vector<uint8_t>& f) { Put<uint16_t>(f, 28, 4); }},
    {"bit count 24", false, [](std::vector<uint8_t>& f) { Put<uint16_t>(f, 28, 24); }},
    {"compressed", false, [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 30, 1); }},
    {"larger info header", false, [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 14, 108); }},
    {"oversized biSizeImage", false,
     [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 34, PAGE_PIXEL_BYTES + 1); }},
    {"truncated pixel data", false, [](std::vector<uint8_t>& f) { f.pop_back(); }},
    {"truncated pristine rows", true, [](std::vector<uint8_t>& f) { f.resize(f.size() - 84); }},
    {"bfOffBits past the end", false,
     [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 10, PAGE_FILE_BYTES + 10); }},
    {"bfOffBits one byte late", false,
     [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 10, PAGE_HEADER_BYTES + 1); }},
    {"bfOffBits near 4 GB", true,
     [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 10, 0xFFFFFFF0u); }},
    {"one byte more than the pixels", false, [](std::vector<uint8_t>& f) { f.push_back(0); }},
    {"header only", false, [](std::vector<uint8_t>& f) { f.resize(PAGE_HEADER_BYTES); }},
    {"shorter than the headers", false, [](std::vector<uint8_t>& f) { f.resize(1000); }},
    {"ten bytes", false, [](std::vector<uint8_t>& f) { f.resize(10); }},
    {"empty", false, [](std::vector<uint8_t>& f) { f.clear(); }},
    // Headers that contradict themselves or the file: drawn as stored, such a page would show
    // something other than its pixels, and the first save would make that permanent.
    {"biPlanes 0", false, [](std::vector<uint8_t>& f) { Put<uint16_t>(f, 26, 0); }},
    {"pristine biPlanes 0", true, [](std::vector<uint8_t>& f) { Put<uint16_t>(f, 26, 0); }},
    {"biPlanes 2", false, [](std::vector<uint8_t>& f) { Put<uint16_t>(f, 26, 2); }},
    {"bfOffBits 0", false, [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 10, 0); }},
    {"pristine bfOffBits 0", true, [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 10, 0); }},
    {"pixels over the colour table's last entry", false,
     [](std::vector<uint8_t>& f) { MovePixels(f, PAGE_HEADER_BYTES - 4); }},
    {"pixels over the one-bit colour table", true,
     [](std::vector<uint8_t>& f) { MovePixels(f, 14 + 40 + 4); }},
    {"coloured page with biBitCount 1", false,
     [](std::vector<uint8_t>& f) { Put<uint16_t>(f, 28, 1); }},
    {"coloured page with biBitCount 1 and biSizeImage 0", false,
     [](std::vector<uint8_t>& f) { Put<uint16_t>(f, 28, 1), Put<uint32_t>(f, 34, 0); }},
    {"pristine page with biBitCount 8", true,
     [](std::vector<uint8_t>& f) { Put<uint16_t>(f, 28, 8); }},
    {"biSizeImage of a pristine page", false,
     [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 34, 84 * PAGE_HEIGHT); }},
    {"pristine biSizeImage of a coloured page", true,
     [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 34, PAGE_PIXEL_BYTES); }},
    {"biClrUsed 257", false, [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 46, 257); }},
    {"biClrUsed 224: colours the pixels use are missing", false,
     [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 46, 224); }},
    {"pristine biClrUsed 3", true, [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 46, 3); }},
};
