// The memory blocks of the page store: moveable, zero-filled global memory, locked for the life of
// the program.
#include "base/App_win.h"
#include "base/Services_win.h"
#include "pages/PageStore.h"
#include "resources/resource.h"

namespace {
GMEM_FAIL_HANDLER pfnFailHandler = nullptr;
int nHandlerDepth = 0; // keeps a failing allocation inside the handler from asking again
// Fixed, as every assertion line is (see ReportAssertion).
constexpr unsigned ASSERT_LINE_DIB = 20, ASSERT_LINE_DIB_CLEAR = 26, ASSERT_LINE_DIB_PRINT = 31;
} // namespace

GMEM_FAIL_HANDLER GmemSetFailHandler(GMEM_FAIL_HANDLER handler) {
    GMEM_FAIL_HANDLER previous = pfnFailHandler;
    pfnFailHandler = handler;
    return previous;
}

int OutOfMemoryRetry(uint32_t) {
    return MessageBoxW(hWndMain, LoadResString(IDS_NOMEMORY, 0), LoadResString(IDS_ERROR, 1),
                       MB_RETRYCANCEL) == IDRETRY;
}

void* GmemAlloc(uint32_t bytes) {
    for (;;) {
        HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
        void* pointer = hMem ? GlobalLock(hMem) : nullptr;
        if (pointer) return pointer;
        if (hMem) GlobalFree(hMem);

        int retry = 0;
        if (pfnFailHandler && nHandlerDepth == 0) {
            ++nHandlerDepth;
            retry = pfnFailHandler(bytes);
            --nHandlerDepth;
        }
        if (!retry) return nullptr;
    }
}

void GmemFree(void* pointer) {
    if (!pointer) return;
    GlobalUnlock(GlobalHandle(pointer));
    GlobalFree(GlobalHandle(pointer));
}

int AllocPageBuffers() {
    PageStore.lpDib = static_cast<uint8_t*>(GmemAlloc(PAGE_PIXEL_BYTES));
    if (!PageStore.lpDib) {
        ReportAssertion("lpDib", "Gmem", ASSERT_LINE_DIB);
    } else {
        PageStore.lpDibClear = static_cast<uint8_t*>(GmemAlloc(PAGE_PIXEL_BYTES));
        if (!PageStore.lpDibClear) {
            ReportAssertion("lpDibClear", "Gmem", ASSERT_LINE_DIB_CLEAR);
        } else {
            PageStore.lpDibPrint = static_cast<uint8_t*>(GmemAlloc(PRINT_BUFFER_BYTES));
            if (PageStore.lpDibPrint) return 1;
            ReportAssertion("lpDibPrint", "Gmem", ASSERT_LINE_DIB_PRINT);
        }
    }
    GmemFree(PageStore.lpDib);
    GmemFree(PageStore.lpDibClear);
    PageStore.lpDib = PageStore.lpDibClear = PageStore.lpDibPrint = nullptr;
    return 0;
}
