#include "making/BookOutlines.h"

#include <cmath>

#include "making/CrispPage.h"

namespace {

constexpr uint8_t MAGIC[4] = {'P', 'G', 'O', 'L'};
constexpr float UNIT = 16; // points are kept in sixteenths of a page pixel

void Put(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

class READER {
  public:
    READER(const uint8_t* bytes, size_t size) : at_(bytes), end_(bytes + size) {}
    bool Get(uint64_t& value, int bytes) {
        if (size_t(end_ - at_) < size_t(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= uint64_t(*at_++) << (8 * i);
        return true;
    }
    size_t Left() const { return size_t(end_ - at_); }

  private:
    const uint8_t *at_, *end_;
};

} // namespace

uint64_t DrawingKey(const PaperMask& paper) {
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (uint8_t p : paper)
        hash = (hash ^ uint64_t(p != 0)) * 1099511628211ull;
    return hash;
}

std::vector<uint8_t> BookOutlinesBytes(const std::vector<BOOK_DRAWING>& drawings) {
    std::vector<uint8_t> out(MAGIC, MAGIC + 4);
    Put(out, drawings.size(), 4);
    for (const BOOK_DRAWING& d : drawings) {
        Put(out, d.key, 8);
        Put(out, d.outlines.loops.size(), 4);
        for (const OutlineLoop& loop : d.outlines.loops) {
            Put(out, loop.size(), 4);
            for (const OutlinePoint& p : loop) {
                Put(out, uint16_t(int16_t(std::lround(p.x * UNIT))), 2);
                Put(out, uint16_t(int16_t(std::lround(p.y * UNIT))), 2);
            }
        }
    }
    return out;
}

std::vector<BOOK_DRAWING> ReadBookOutlines(const uint8_t* bytes, size_t size) {
    if (size < 4 || !std::equal(MAGIC, MAGIC + 4, bytes)) return {};
    READER in(bytes + 4, size - 4);
    uint64_t count = 0;
    if (!in.Get(count, 4) || count > 64) return {};
    std::vector<BOOK_DRAWING> drawings(count);
    for (BOOK_DRAWING& d : drawings) {
        uint64_t loops = 0;
        if (!in.Get(d.key, 8) || !in.Get(loops, 4) || loops > in.Left() / 4) return {};
        d.outlines.loops.resize(loops);
        for (OutlineLoop& loop : d.outlines.loops) {
            uint64_t points = 0;
            if (!in.Get(points, 4) || points > in.Left() / 4) return {};
            loop.resize(points);
            for (OutlinePoint& p : loop) {
                uint64_t x = 0, y = 0;
                in.Get(x, 2), in.Get(y, 2);
                p = {float(int16_t(uint16_t(x))) / UNIT, float(int16_t(uint16_t(y))) / UNIT};
            }
        }
    }
    return in.Left() == 0 ? drawings : std::vector<BOOK_DRAWING>();
}

PageOutlines OutlinesOfPage(const LoadedPage& page, const std::vector<BOOK_DRAWING>& book) {
    const uint64_t key = DrawingKey(PaperOf(page.pixels));
    for (const BOOK_DRAWING& d : book)
        if (d.key == key) return d.outlines;
    return TracedPageOutlines(page);
}
