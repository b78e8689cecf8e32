// The book of six pages: their files, their title strips, the page on screen, and the search for
// the next page that can be loaded.
#pragma once

constexpr int PAGE_COUNT = 6;

extern int nCurrentPage; // 0..5: the page whose pixels and headers are in the page store
extern const char* const PageFileNames[PAGE_COUNT];
extern const int PageTitleRows[PAGE_COUNT]; // strip r is rows 10r..10r+9 of the title bitmap

typedef int (*PAGE_LOADER)(const char* path); // 1 when the page is now in the store

// Loads the first page that loads, from nCurrentPage up to the last one. 0 when none did.
int FindFirstPage(PAGE_LOADER load);

// Steps by nStep (+1 or -1) with wrap-around to the next page that loads, trying each page once;
// the last one tried is the page being left. 0 when none loaded; nCurrentPage is then unchanged.
int TurnPage(int nStep, PAGE_LOADER load);
