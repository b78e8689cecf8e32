/*
 * Collects a file's bytes in memory and writes them in one go. Wider values are split by shifts,
 * so the byte order is the same on any machine: u16(0x0b13) stores 13 0b, u16be stores 0b 13.
 */
#include "FileOut.h"
#include <cstdio>
#include <cstdlib>

void ByteWriter::u16(uint16_t v) {
    u8(uint8_t(v));
    u8(uint8_t(v >> 8));
}

void ByteWriter::u32(uint32_t v) {
    u16(uint16_t(v));
    u16(uint16_t(v >> 16));
}

void ByteWriter::u16be(uint16_t v) {
    u8(uint8_t(v >> 8));
    u8(uint8_t(v));
}

void ByteWriter::u32be(uint32_t v) {
    u16be(uint16_t(v >> 16));
    u16be(uint16_t(v));
}

void ByteWriter::bytes(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    data_.insert(data_.end(), b, b + n);
}

void ByteWriter::save(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(data_.data(), 1, data_.size(), f) == data_.size();
    // Closing flushes buffered bytes, so a full disk may show up only here.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

void SaveText(const std::string& text, const std::string& path) {
    ByteWriter out;
    out.bytes(text.data(), text.size());
    out.save(path);
}
