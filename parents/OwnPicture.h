// A parent's own picture made into a page, as `pagetool make` makes it, with what the parent
// should know before using it: how many parts the child would colour, and, in plain words, what
// would make it a poor page.
#pragma once
#include <string>
#include <vector>

#include "LineArt.h"
#include "PageMaking.h"

// The picture once read and traced; making the page again with other settings starts from here.
struct OwnPicture {
    LineArt art;
    double shaded = 0; // the share of the picture's pixels in the middle greys
};

// Reads and traces the picture. Returns "" when it can be made into a page, else why not, in
// plain words (the picture's name included).
std::string ReadOwnPicture(const std::string& path, const std::string& name, OwnPicture& own);

struct OwnPage {
    MadePage made;
    bool usable = false;               // the region count is one a page can have
    std::string summary;               // "This picture gives 38 parts to colour..."
    std::vector<std::string> warnings; // what would make it a poor page, in plain words
};

OwnPage MakeOwnPage(const OwnPicture& own, int gap, int minRegion);
