/*
 * Builds Windows bitmaps in memory from a canvas and saves them, adding the ones the program
 * embeds to the asset list. The 8-bit path counts the colours, picks a palette and matches every
 * distinct colour to an entry before any byte is written, because the table stands ahead of the
 * pixels in the file. Both depths share one header routine.
 */
#include "BmpFile.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>
#include "AssetList.h"
#include "FileOut.h"

namespace {

// The caller must then write exactly `colours` table entries and `height` rows of `rowBytes`,
// since the sizes here are worked out in advance. An 8-bit picture with 256 colours has its pixels
// at 14 + 40 + 1024 = 1078.
void PutHeaders(ByteWriter& out, int width, int height, int bits, int colours, int rowBytes) {
    uint32_t offBits = 14 + 40 + 4 * colours;
    uint32_t imageBytes = uint32_t(rowBytes) * height;
    out.bytes("BM", 2);
    out.u32(offBits + imageBytes);
    out.u16(0);
    out.u16(0);
    out.u32(offBits);
    out.u32(40);
    out.u32(uint32_t(width));
    // A positive height means the rows run from the bottom up, which is why the writers loop from
    // h - 1 down to 0.
    out.u32(uint32_t(height));
    out.u16(1);
    out.u16(uint16_t(bits));
    out.u32(0);
    out.u32(imageBytes);
    out.u32(2835); // 72 dpi
    out.u32(2835);
    out.u32(uint32_t(colours));
    out.u32(0);
}

uint32_t Key(Rgb c) {
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

int Distance(Rgb a, Rgb b) {
    int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Picks at most 256 colours: every colour when there are few enough, otherwise the most common
// colour of each of the most crowded cells of a coarse colour grid.
std::vector<Rgb> ChoosePalette(const std::map<uint32_t, int>& counts) {
    std::vector<Rgb> palette;
    auto fromKey = [](uint32_t k) { return Rgb{uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k)}; };
    if (counts.size() <= 256) {
        for (auto& [k, n] : counts)
            palette.push_back(fromKey(k));
        return palette;
    }
    struct Cell {
        int total = 0;
        uint32_t best = 0;
        int bestCount = 0;
    };
    std::map<uint32_t, Cell> cells;
    for (auto& [k, n] : counts) {
        // Keeps the top four bits of each channel: 0x3a2416 falls in cell 0x030201.
        uint32_t cellKey = (k >> 4 & 0x0f0f0f);
        Cell& cell = cells[cellKey];
        cell.total += n;
        // The map runs in ascending key order, so on a tie the lowest colour value stays the
        // cell's best.
        if (n > cell.bestCount) {
            cell.bestCount = n;
            cell.best = k;
        }
    }
    std::vector<Cell> order;
    for (auto& [k, cell] : cells)
        order.push_back(cell);
    std::sort(order.begin(), order.end(),
              [](const Cell& a, const Cell& b) { return a.total > b.total; });
    for (size_t i = 0; i < order.size() && i < 256; ++i)
        palette.push_back(fromKey(order[i].best));
    return palette;
}

} // namespace

void WriteBmp24(const Canvas& canvas, const std::string& path) {
    SaveBmp24(canvas, path);
    ListBitmap(path, canvas.width(), canvas.height(), 24);
}

void SaveBmp24(const Canvas& canvas, const std::string& path) {
    int w = canvas.width(), h = canvas.height();
    // Rows are padded to a multiple of four bytes: 46 pixels take 138 bytes and are stored as 140.
    int rowBytes = (w * 3 + 3) & ~3;
    ByteWriter out;
    PutHeaders(out, w, h, 24, 0, rowBytes);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            Rgb c = canvas.pixel(x, y);
            out.u8(c.b);
            out.u8(c.g);
            out.u8(c.r);
        }
        for (int pad = w * 3; pad < rowBytes; ++pad)
            out.u8(0);
    }
    out.save(path);
}

void WriteBmp8(const Canvas& canvas, const std::string& path) {
    int w = canvas.width(), h = canvas.height();
    std::map<uint32_t, int> counts;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ++counts[Key(canvas.pixel(x, y))];
    std::vector<Rgb> palette = ChoosePalette(counts);

    std::map<uint32_t, uint8_t> indexOf;
    // Matching each distinct colour once leaves only a lookup per pixel. A colour that is in the
    // palette has distance 0 and maps to itself.
    for (auto& [k, n] : counts) {
        Rgb c{uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k)};
        size_t best = 0;
        for (size_t i = 1; i < palette.size(); ++i)
            if (Distance(c, palette[i]) < Distance(c, palette[best])) best = i;
        indexOf[k] = uint8_t(best);
    }

    int rowBytes = (w + 3) & ~3;
    ByteWriter out;
    PutHeaders(out, w, h, 8, 256, rowBytes);
    for (int i = 0; i < 256; ++i) {
        // The header promises 256 entries, so a shorter palette is filled up with black.
        Rgb c = i < int(palette.size()) ? palette[i] : Rgb{0, 0, 0};
        out.u8(c.b);
        out.u8(c.g);
        out.u8(c.r);
        out.u8(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x)
            out.u8(indexOf[Key(canvas.pixel(x, y))]);
        for (int pad = w; pad < rowBytes; ++pad)
            out.u8(0);
    }
    out.save(path);
    ListBitmap(path, w, h, 8);
}
