// The kept colourings of a page as the parents' window offers them: the newest first, each with
// its picture and the time it was kept.
#pragma once
#include <filesystem>
#include <vector>

#include "PageView.h"
#include "pages/KeptPages.h"

struct KEPT_COLOURING {
    KEPT_PAGE kept;
    VIEW_PIXELS picture; // width x height
};

// At most `count` of the page's kept colourings that load as pages, the newest first.
std::vector<KEPT_COLOURING> KeptColourings(const std::filesystem::path& pageFile, int count,
                                           int width, int height);
