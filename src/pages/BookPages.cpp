#include "pages/BookPages.h"

int nCurrentPage = 0;
// BUY_ME2.PG2 is the title page, under the name the program's first edition gave it.
const char* const PageFileNames[PAGE_COUNT] = {"ALLOSAUR.PG2", "CERATOSA.PG2", "COMPSOGN.PG2",
                                               "PROTOCER.PG2", "ZEPHYROS.PG2", "BUY_ME2.PG2"};
const int PageTitleRows[PAGE_COUNT] = {2, 9, 12, 38, 50, 0};

int FindFirstPage(PAGE_LOADER load) {
    for (int page = nCurrentPage; page < PAGE_COUNT; ++page) {
        if (load(PageFileNames[page])) {
            nCurrentPage = page;
            return 1;
        }
    }
    return 0;
}

int TurnPage(int nStep, PAGE_LOADER load) {
    int page = nCurrentPage;
    for (int tries = 0; tries < PAGE_COUNT; ++tries) {
        page = (page + nStep + PAGE_COUNT) % PAGE_COUNT;
        if (load(PageFileNames[page])) {
            nCurrentPage = page;
            return 1;
        }
    }
    return 0;
}
