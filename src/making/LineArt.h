// A picture's outlines found and placed on the page: a photo's sheet cut out and straightened, the
// picture fitted to 660x460 keeping its proportions and centred on paper, its outlines drawn from
// its colour areas when it is a coloured picture and from its dark parts when not.
#pragma once
#include <filesystem>

#include "making/PageRegions.h"
#include "making/Picture.h"

struct LineArt {
    PaperMask paper;
    bool anyInk = false, anyPaper = false; // within the picture, before it was scaled
    bool sheet = false;                    // a photo of a sheet: it was cut out and straightened
    bool coloured = false; // a coloured picture: its outlines were drawn from its colours
    bool shaded = false;   // a photo or a shaded picture: much of it between ink and paper
};

// Grey pictures, and coloured ones that are not of flat colours, are split into dark and light by
// Otsu's threshold on their brightness; transparent parts count as paper. Scaled down by a factor
// f, a page pixel is ink when at least 1 / 2f of the picture's pixels it covers are: as much as
// half a line one picture pixel wide that crosses it. So lines thinner than a page pixel are kept.
// A coloured picture of flat colours takes only its nearly black parts for ink, and a line
// between each two colour areas.
LineArt TraceLineArt(const Picture& picture);

// The one check of a picture a page is to be made from: reads it (see ReadPicture) and traces its
// line art, refusing too a picture with NO_OUTLINES or NO_PAPER.
PictureVerdict ReadLineArt(const std::filesystem::path& path, LineArt& art);
