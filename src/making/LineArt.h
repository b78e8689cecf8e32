// A picture turned into outline and paper on the page: placed to fit 660x460 keeping its
// proportions, centred on paper, each pixel ink or paper by one threshold for the whole picture.
#pragma once
#include <filesystem>

#include "making/PageRegions.h"
#include "making/Picture.h"

struct LineArt {
    PaperMask paper;
    bool anyInk = false, anyPaper = false; // within the picture, before it was scaled
    uint32_t histogram[256] = {};          // the picture's pixels by their brightness over paper
};

// Grey and colour pictures are split into dark and light by Otsu's threshold on their brightness;
// transparent parts count as paper. Scaled down by a factor f, a page pixel is ink when at least
// 1 / 2f of the picture's pixels it covers are: as much as half a line one picture pixel wide
// that crosses it. So lines thinner than a page pixel are kept.
LineArt TraceLineArt(const Picture& picture);

// The one check of a picture a page is to be made from: reads it (see ReadPicture) and traces its
// line art, refusing too a picture with NO_OUTLINES or NO_PAPER.
PICTURE_VERDICT ReadLineArt(const std::filesystem::path& path, LineArt& art);
