// Placeholder page store: buffers only, no page files yet.
#include "pages/PageDraw.h"
#include "pages/PageStore.h"

#include <cstdlib>

PAGE_FILE_HEADER bmfPage;
PAGE_INFO bmiPage;
uint8_t* lpDib = nullptr;
uint8_t* lpDibClear = nullptr;
uint8_t* lpDibPrint = nullptr;

int BuildPalette() { return 1; }
GMEM_FAIL_HANDLER GmemSetFailHandler(GMEM_FAIL_HANDLER) { return nullptr; }
int OutOfMemoryRetry(uint32_t) { return 0; }
void* GmemAlloc(uint32_t bytes) { return std::calloc(1, bytes); }
void GmemFree(void* pointer) { std::free(pointer); }

int AllocPageBuffers() {
    lpDib = static_cast<uint8_t*>(GmemAlloc(303600));
    lpDibClear = static_cast<uint8_t*>(GmemAlloc(303600));
    lpDibPrint = static_cast<uint8_t*>(GmemAlloc(312624));
    return lpDib && lpDibClear && lpDibPrint;
}

int LoadPage(const char*) { return 1; }
int SavePage(const char*) { return 1; }

int DrawPage(HDC) { return 0; }
