// Kept colourings. Before a page's colouring is wiped or its file replaced, the page as it was goes
// into the folder `Kept` beside the page file, as an ordinary page file that the program and the
// page tool load, named after the page and the local time:
//     Kept/ALLOSAUR 2026-12-21 1530.PG2       the first one kept in that minute
//     Kept/ALLOSAUR 2026-12-21 1530 (2).PG2   the next one in the same minute
// A name is never given twice: a minute's copies count on past those already dropped, so the
// names sort in the order the pages were kept. Each is written whole or not at all. At most
// KEPT_PER_PAGE are kept per page: keeping one more removes the oldest (never the one just
// kept). Only files named this way are ever listed or removed; anything else in the folder is
// left alone. Nothing here shows a message: a failure is only returned, for the caller to ignore
// (the program) or report (the page tool). Paths are as the system gives them: wide on Windows,
// UTF-8 elsewhere.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

constexpr int KEPT_PER_PAGE = 10;

struct KEPT_TIME {
    int year, month, day, hour, minute;
};

// The local time, to the minute.
KEPT_TIME KeptTimeNow();

struct KEPT_PAGE {
    std::filesystem::path path; // the kept file
    KEPT_TIME time;             // when it was kept, as its name says
    int nCopy;                  // 1, or n for the name that ends in " (n)"
};

// The `Kept` folder beside the page file at pagePath ("Kept" for a page in the current folder).
std::filesystem::path KeptFolderOf(const std::filesystem::path& pagePath);

// The page's kept colourings in the order they were kept, oldest first. Empty when there are
// none or no folder.
std::vector<KEPT_PAGE> ListKept(const std::filesystem::path& pagePath);

// Writes pageFile (the bytes of a whole page file) as the newest kept colouring of the page at
// pagePath, making the folder when it is missing, then removes the oldest beyond KEPT_PER_PAGE.
// Returns the kept file's path, or "" when it could not be written. The page file itself is
// never touched.
std::filesystem::path KeepPage(const std::filesystem::path& pagePath,
                               const std::vector<uint8_t>& pageFile, const KEPT_TIME& time);

// The page at pagePath has been replaced, and keptPath kept for it: the oldest kept colourings
// beyond KEPT_PER_PAGE go (never keptPath).
void DropOldestKept(const std::filesystem::path& pagePath, const std::filesystem::path& keptPath);

// Keeps the page file at pagePath as it is on disk, when it loads as a page and holds colouring:
// what replaces a page file calls this (see PageReplacement.h). *pKeptPath gets the kept file's
// path. Nothing is dropped yet: once the page is replaced, DropOldestKept makes room; a page that
// is not replaced after all has its kept file removed again, and Kept is as it was.
enum KEEP_RESULT { KEEP_NOTHING, KEEP_DONE, KEEP_FAILED, KEEP_DISK_FULL };
KEEP_RESULT KeepPageFile(const std::filesystem::path& pagePath, const KEPT_TIME& time,
                         std::filesystem::path* pKeptPath);

// Page pixels as in the page store (PAGE_PIXEL_BYTES colour indices). A pixel that is neither
// outline nor paper is colouring; the coloured share counts it among the pixels that are not
// outline, rounded to whole percent (0 only when nothing at all is coloured).
bool HoldsColouring(const uint8_t* pixels);
int ColouredPercent(const uint8_t* pixels);
