// The page store: the current page's pixels and headers, the two work buffers, and the memory
// blocks that hold them.
#pragma once
#include "pages/ColorTable.h"
#include "pages/PageFile.h"
#include "pages/PageFormat.h"

#include <cstdint>

extern PAGE_FILE_HEADER bmfPage; // the current page's file header
extern PAGE_INFO bmiPage;        // its info header and colour table

extern uint8_t* lpDib;      // 660x460 colour indices, rows bottom-up
extern uint8_t* lpDibClear; // 660x460 scratch (wipe mask, rotated print copy, page being loaded)
extern uint8_t* lpDibPrint; // 668x468 print work buffer, zero-filled

// ColorTable, then black, then white at 255: the colours of every page on screen.
extern COLOR_ENTRY PagePalette[256];
int BuildPalette();

typedef int (*GMEM_FAIL_HANDLER)(uint32_t bytes); // non-zero: retry the allocation
GMEM_FAIL_HANDLER GmemSetFailHandler(GMEM_FAIL_HANDLER handler);
int OutOfMemoryRetry(uint32_t bytes);
void* GmemAlloc(uint32_t bytes);
void GmemFree(void* pointer);
int AllocPageBuffers();

// Reads a page into the store. On failure the store keeps the page it held and 0 is returned.
int LoadPageFrom(PAGE_SOURCE& source);

// The page file of that name: LoadPage tells the user why a page could not be loaded; SavePage
// replaces the file only once the whole page has been written, and otherwise leaves it as it was.
int LoadPage(const char* path);
int SavePage(const char* path);
