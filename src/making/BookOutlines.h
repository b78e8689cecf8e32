// The outlines of the book's own drawings, which the asset generator traces from each drawing
// rendered four times as large and keeps beside the pages ("page-outlines.bin", built into the
// programs that draw pages large). A page whose ink is still that of one of them (pristine or
// coloured) is drawn from those outlines; any other page (an own page) from outlines traced from
// its pixels.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "making/PageFiles.h"
#include "making/PageOutlines.h"
#include "making/PageRegions.h"

struct BOOK_DRAWING {
    uint64_t key; // DrawingKey of the page it makes
    PageOutlines outlines;
};

// What tells one drawing from another: a hash of where the page has outline.
uint64_t DrawingKey(const PaperMask& paper);

// The drawings as bytes of the file, and back. The file: "PGOL", a 32-bit count of drawings, then
// for each its key (64 bits), its count of loops (32 bits) and for each loop its count of points
// (32 bits) and the points as pairs of signed 16-bit sixteenths of a page pixel, all
// little-endian. Reading gives nothing for bytes that are not such a file.
std::vector<uint8_t> BookOutlinesBytes(const std::vector<BOOK_DRAWING>& drawings);
std::vector<BOOK_DRAWING> ReadBookOutlines(const uint8_t* bytes, size_t size);

// The outlines to draw the page from: the book drawing's whose key is the page's, else its own
// traced.
PageOutlines OutlinesOfPage(const LoadedPage& page, const std::vector<BOOK_DRAWING>& book);

// The book's drawings as built into this program (the generator's page-outlines.bin); empty in
// a program built without them.
const std::vector<BOOK_DRAWING>& BookDrawings();
