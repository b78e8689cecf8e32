// Little- and big-endian byte building for the file formats the generator writes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class ByteWriter {
  public:
    void u8(uint8_t v) { data_.push_back(v); }
    void u16(uint16_t v);
    void u32(uint32_t v);
    void u16be(uint16_t v);
    void u32be(uint32_t v);
    void bytes(const void* p, size_t n);
    void append(const std::vector<uint8_t>& more) { bytes(more.data(), more.size()); }
    size_t byteCount() const { return data_.size(); }
    const std::vector<uint8_t>& written() const { return data_; }

    // Writes the bytes to a file; the generator stops with a message when that fails.
    void save(const std::string& path) const;

  private:
    std::vector<uint8_t> data_;
};

// Writes a text file, stopping the generator with a message when that fails.
void SaveText(const std::string& text, const std::string& path);
