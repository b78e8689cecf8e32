// A picture turned into outline and paper on the page: placed to fit 660x460 keeping its
// proportions, centred on paper, each pixel ink or paper by one threshold for the whole picture.
#pragma once
#include "InputPicture.h"
#include "PageRegions.h"

struct LineArt {
    PaperMask paper;
    bool anyInk = false, anyPaper = false; // within the picture, before it was scaled
};

// Grey and colour pictures are split into dark and light by Otsu's threshold on their brightness;
// transparent parts count as paper. Scaled down, a page pixel is ink when at least half a line of
// the picture's pixels crosses it, so lines thinner than a page pixel are kept.
LineArt TraceLineArt(const Picture& picture);
