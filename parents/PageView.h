// Pages as the parents' window shows them: pictures of any size, 32 bits a pixel (blue, green,
// red, unused), top row first. Each pixel is the page pixel nearest its middle, so a page shown
// smaller keeps its exact colours.
#pragma once
#include <cstdint>
#include <vector>

#include "base/BookColours.h"
#include "making/PageFiles.h"
#include "making/PageRegions.h"

using VIEW_PIXELS = std::vector<uint32_t>;

// The page in the colours the book shows it in.
VIEW_PIXELS PageImage(const LoadedPage& page, int width, int height);

// A page that would be made: every region in a pastel colour of its own, the outlines dark.
VIEW_PIXELS PreviewImage(const PageRegions& regions, int width, int height);

// The pastel of region `region` (0 on) as 0x00RRGGBB; no two regions below 400 share one.
uint32_t RegionColour(int region);
constexpr uint32_t PREVIEW_OUTLINE = BOOK_INK.Rgb();
