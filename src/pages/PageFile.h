// Reading and writing page files: the pristine one-bit form, turned into colour indices as it is
// read, and the coloured eight-bit form. Every file is checked against the page store's fixed
// size first, so no page file, however damaged, can make a load run past the store.
#pragma once
#include "pages/ColorTable.h"
#include "pages/PageFormat.h"

#include <cstdint>

// Where a page file is read from: the program reads a file, the tests read bytes in memory.
class PAGE_SOURCE {
  public:
    virtual ~PAGE_SOURCE() = default;
    virtual uint64_t Size() = 0; // the file's length in bytes
    // 1 when all `bytes` bytes from `offset` on were read, else 0.
    virtual int ReadAt(uint64_t offset, void* buffer, uint32_t bytes) = 0;
};

// Where a page file is written to.
class PAGE_SINK {
  public:
    virtual ~PAGE_SINK() = default;
    // 1 when all `bytes` bytes were written, else 0.
    virtual int Write(const void* data, uint32_t bytes) = 0;
};

// A set bit gives COLOR_PAPER, a clear bit COLOR_OUTLINE; the most significant bit comes first.
void ExpandBits(const uint8_t* src, uint8_t* dst, int nPixels);

// Reads a page file into the headers and PAGE_PIXEL_BYTES of pixels. A pristine page is expanded
// and its header rewritten for the eight-bit form; every page gets the palette's colours in its
// colour table, whatever colours the file held. Returns 0 for a file
// that is not a page the store can hold, or whose headers contradict themselves or the file's
// length, so that it could not be drawn as its pixels say; the outputs then hold nothing of use.
int ReadPageFile(PAGE_SOURCE& source, const COLOR_ENTRY palette[256], PAGE_FILE_HEADER* bmf,
                 PAGE_INFO* bmi, uint8_t* pixels);

// Writes a pristine page from PAGE_PIXEL_BYTES of pixels laid out as in the store: outline where a
// pixel holds COLOR_OUTLINE, paper everywhere else. Returns 0 when a write fails.
int WritePristinePage(PAGE_SINK& sink, const uint8_t* pixels);

// Writes a coloured page: both headers and the pixels, 304678 bytes. The fields that describe the
// file's layout (bfSize, bfOffBits, biSizeImage, biClrUsed) are written as what this file holds;
// every other field and the colour table as the headers hold them. Returns 0 without writing when
// the headers do not describe a coloured page, and 0 when a write fails.
int WritePageFile(PAGE_SINK& sink, const PAGE_FILE_HEADER& bmf, const PAGE_INFO& bmi,
                  const uint8_t* pixels);
