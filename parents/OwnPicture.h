// A parent's own picture made into a page, as `pagetool make` makes it, with what the parent
// should know before using it: how many parts the child would colour, and, in plain words, what
// would make it a poor page.
#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "making/LineArt.h"
#include "making/PageMaking.h"
#include "parentswindow/ParentsTexts.h"

// The picture once read and traced; making the page again with other settings starts from here.
struct OWN_PICTURE {
    LineArt art;
    std::vector<PARENTS_MESSAGE> done;     // what was done to it beyond tracing its lines
    std::vector<PARENTS_MESSAGE> warnings; // what makes it a poor page whatever the settings
};

// Reads and traces the picture. Returns nothing when it can be made into a page, else why not
// (a text whose "%s" is the picture's name).
// The path is as the system gives it: wide on Windows, UTF-8 elsewhere.
std::optional<PARENTS_MESSAGE> ReadOwnPicture(const std::filesystem::path& path, OWN_PICTURE& own);

struct OWN_PAGE {
    MadePage made;
    bool usable = false;                   // the region count is one a page can have
    PARENTS_MESSAGE summary{TEXT_REGIONS}; // how many parts the child would colour
    // What was done with these settings (strokes joined), and what makes it a poor page.
    std::vector<PARENTS_MESSAGE> warnings;
    // Said once, when the picture is opened: solid shapes drawn as outlines, a page mostly ink.
    std::vector<PARENTS_MESSAGE> told;
};

OWN_PAGE MakeOwnPage(const OWN_PICTURE& own, int gap, int minRegion);
