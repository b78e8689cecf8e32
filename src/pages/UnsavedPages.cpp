#include "pages/UnsavedPages.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

struct UNSAVED_PAGE {
    std::string path;
    PAGE_FILE_HEADER bmf;
    PAGE_INFO bmi;
    std::vector<uint8_t> pixels;
};

std::vector<UNSAVED_PAGE> UnsavedPages; // at most one per page of the book
bool bUnsavedTold = false;

UNSAVED_PAGE* Find(const char* path) {
    for (UNSAVED_PAGE& page : UnsavedPages)
        if (page.path == path) return &page;
    return nullptr;
}

// Only a page that was loaded is worth keeping: a store that holds none has nothing of the child's.
bool HoldsPage(const PAGE_STORE& store) {
    return store.lpDib && store.bmfPage.bfType == PAGE_FILE_TYPE &&
           store.bmiPage.bmiHeader.biBitCount == 8;
}

} // namespace

int HoldUnsavedPage(const PAGE_STORE& store, const char* path) {
    if (!HoldsPage(store)) return 0;
    try {
        UNSAVED_PAGE* page = Find(path);
        if (!page) page = &UnsavedPages.emplace_back(UNSAVED_PAGE{path, {}, {}, {}});
        page->bmf = store.bmfPage;
        page->bmi = store.bmiPage;
        page->pixels.assign(store.lpDib, store.lpDib + PAGE_PIXEL_BYTES);
    } catch (const std::bad_alloc&) {
        // Without the memory the page goes the way of a page that was never held: its file keeps
        // what it held. The user is told all the same.
        ForgetUnsavedPage(path);
    }
    const bool bFirst = !bUnsavedTold;
    bUnsavedTold = true;
    return bFirst;
}

void ForgetUnsavedPage(const char* path) {
    for (auto it = UnsavedPages.begin(); it != UnsavedPages.end(); ++it)
        if (it->path == path) {
            UnsavedPages.erase(it);
            return;
        }
}

int TakeUnsavedPage(PAGE_STORE& store, const char* path) {
    const UNSAVED_PAGE* page = Find(path);
    if (!page || !store.lpDib) return 0;
    store.bmfPage = page->bmf;
    store.bmiPage = page->bmi;
    std::memcpy(store.lpDib, page->pixels.data(), PAGE_PIXEL_BYTES);
    return 1;
}

void DropUnsavedPages() {
    UnsavedPages.clear();
    UnsavedPages.shrink_to_fit();
    bUnsavedTold = false;
}
