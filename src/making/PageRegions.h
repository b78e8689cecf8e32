// The regions of a page as the program's fill finds them: four-neighbour areas of paper, the page
// edge closing them. A page is held here as a paper mask, 660x460 bytes with the top row first,
// non-zero for paper and zero for outline.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

using PaperMask = std::vector<uint8_t>;

// The page's drawing: paper wherever a pixel is not outline, coloured or not.
PaperMask PaperOf(const std::vector<uint8_t>& pixels);
// The page store's pixels of a drawing: outline and paper.
std::vector<uint8_t> PixelsOf(const PaperMask& paper);

struct PageRegions {
    std::vector<int> label; // per pixel: the region's number, or -1 on an outline
    std::vector<int> sizes; // pixels of each region, numbered in the order of their first pixel
};

PageRegions FindRegions(const PaperMask& paper);
// The parts of any mask of the page's size (its non-zero pixels) as FindRegions finds regions,
// four-neighbour connected or, with `corners`, eight-neighbour.
PageRegions FindParts(const std::vector<uint8_t>& mask, bool corners);

// Turns every region smaller than minRegion pixels into outline; returns how many there were.
int InkSmallRegions(PaperMask& paper, int minRegion);

// The regions of the page once every region smaller than minRegion is outline, found once;
// `inked` counts those.
PageRegions CountRegions(PaperMask& paper, int minRegion, int& inked);

// "42 regions, smallest 163 px, largest 38.2% of the page"
std::string DescribeRegions(const PageRegions& regions);
