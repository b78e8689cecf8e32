// Page files in memory, for reading and writing pages without a disk (the page fuzzer, the tests,
// a page about to be kept, a drawing about to replace a page).
#pragma once
#include "pages/PageFile.h"

#include <cstring>
#include <utility>
#include <vector>

class PAGE_MEMORY_SOURCE final : public PAGE_SOURCE {
  public:
    explicit PAGE_MEMORY_SOURCE(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    uint64_t Size() override { return bytes.size(); }
    int ReadAt(uint64_t offset, void* buffer, uint32_t n) override {
        if (offset > bytes.size() || n > bytes.size() - offset) return 0;
        std::memcpy(buffer, bytes.data() + offset, n);
        return 1;
    }
    std::vector<uint8_t> bytes;
};

class PAGE_MEMORY_SINK final : public PAGE_SINK {
  public:
    int Write(const void* data, uint32_t n) override {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
        return 1;
    }
    std::vector<uint8_t> bytes;
};
