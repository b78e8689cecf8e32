// The page store: the current page's pixels and headers, the two work buffers, and the memory
// blocks that hold them.
#pragma once
#include "pages/ColorTable.h"
#include "pages/PageFile.h"
#include "pages/PageFormat.h"

#include <cstdint>

// One current page and the buffers that work on it. The program has one, PageStore; the page tool
// makes its own over buffers of its own.
struct PAGE_STORE {
    PAGE_FILE_HEADER bmfPage{}; // the current page's file header
    PAGE_INFO bmiPage{};        // its info header and colour table

    uint8_t* lpDib = nullptr;      // 660x460 colour indices, rows bottom-up
    uint8_t* lpDibClear = nullptr; // 660x460 scratch (wipe mask, rotated print copy, page loading)
    uint8_t* lpDibPrint = nullptr; // 668x468 print work buffer, zero-filled
};
extern PAGE_STORE PageStore;

// ColorTable, then black, then white at 255: the colours of every page on screen.
extern COLOR_ENTRY PagePalette[256];
// Builds PagePalette and gives the store's colour table its colours.
int BuildPalette(PAGE_STORE& store);

typedef int (*GMEM_FAIL_HANDLER)(uint32_t bytes); // non-zero: retry the allocation
GMEM_FAIL_HANDLER GmemSetFailHandler(GMEM_FAIL_HANDLER handler);
int OutOfMemoryRetry(uint32_t bytes);
void* GmemAlloc(uint32_t bytes);
void GmemFree(void* pointer);
int AllocPageBuffers(); // PageStore's three buffers

// Reads a page into the store. On failure the store keeps the page it held and 0 is returned.
int LoadPageFrom(PAGE_STORE& store, PAGE_SOURCE& source);

// The page file of that name, into and out of PageStore: LoadPage tells the user why a page could
// not be loaded; SavePage replaces the file only once the whole page has been written, and
// otherwise leaves it as it was and keeps the page in memory for the rest of the run, where
// LoadPage finds it again (the first page of a run that cannot be saved tells the user so).
int LoadPage(const char* path);
int SavePage(const char* path);
// Keeps the page held in the store, as SavePage would write it, in Kept beside `path` before its
// colouring is wiped (nothing when it holds none). 0 when it could not be kept: the first time in
// a run the user is then told, once, that wiped pages are not kept.
int KeepPageBeforeWipe(const char* path);
