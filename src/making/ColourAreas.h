// A coloured picture's areas of one colour, each a region of the page: the page's outlines are
// drawn along the borders between them, not where the picture is dark.
#pragma once
#include "making/PageRegions.h"
#include "making/Picture.h"

// Where the picture lies on the page: its rectangle of page pixels.
struct PagePlacement {
    int left = 0, top = 0, width = 0, height = 0;
};

struct ColourAreas {
    bool flat = false; // a picture of few flat colours, with colour in it: a coloured picture
    // For every page pixel in the placement, the number of its colour area (row by row from the
    // placement's top left); empty unless flat.
    std::vector<uint8_t> area;
};

// The picture's colours, sampled at the middle of every page pixel it covers, sorted into the
// colours that cover much of it. A picture with colour whose pixels nearly all lie close to one of
// those colours is flat; a photo, a shaded or a grey picture is not.
ColourAreas FindColourAreas(const Picture& picture, const PagePlacement& at);

// Draws one pixel of outline wherever two neighbouring page pixels, both still paper, lie in
// different colour areas; the paper beside the picture counts as the picture's edge beside it.
void DrawColourBorders(const ColourAreas& areas, const PagePlacement& at, PaperMask& paper);
