// Replacing a page file with another page, the way every change of a page by hand goes (the page
// tool's make, reset and restore; the parents' Use this page, Our drawing back and Bring back):
// the colouring the page held is kept in Kept, and the new page is written whole or not at all.
// The path is as the system gives it: wide on Windows, UTF-8 elsewhere.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "pages/KeptPages.h"

enum PAGE_REPLACEMENT {
    PAGE_REPLACED,
    PAGE_NOT_KEPT,    // its colouring could not be kept: the page is left as it is
    PAGE_NOT_WRITTEN, // the new page could not be written: the page is left as it is
    PAGE_DISK_FULL,   // the disk is full: the page and Kept are left as they are
};

// The bytes of a pristine page file with PAGE_PIXEL_BYTES of pixels as in the store (see
// WritePristinePage): a drawing that is to replace a page.
std::vector<uint8_t> PristinePageBytes(const uint8_t* pixels);

// Puts pageFile (the bytes of a whole page file) in place of the page at pagePath. The new page
// is on the disk beside it before the old one is kept, and the oldest kept colouring goes only
// once the new page is in place: a refused or failed replacement leaves the page and Kept
// exactly as they were. *pKeptPath gets the kept file's path, or stays empty when the page held
// no colouring (or was not there).

PAGE_REPLACEMENT ReplacePage(const std::filesystem::path& pagePath,
                             const std::vector<uint8_t>& pageFile, const KEPT_TIME& time,
                             std::filesystem::path* pKeptPath);
