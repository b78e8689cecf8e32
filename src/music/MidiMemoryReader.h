// Loading a song from bytes already in memory (the song checker's fuzzing, the tests).
#pragma once
#include "music/MidiFile.h"

#include <cstddef>
#include <cstring>

class MIDI_MEMORY_READER final : public MIDI_READER {
  public:
    MIDI_MEMORY_READER(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool Read(void* buffer, uint32_t count) override {
        if (size - offset < count) {
            offset = size;
            return false;
        }
        std::memcpy(buffer, data + offset, count);
        offset += count;
        return true;
    }
    void Skip(uint32_t count) override { offset = size - offset < count ? size : offset + count; }

  private:
    const uint8_t* data;
    size_t size;
    size_t offset = 0;
};
