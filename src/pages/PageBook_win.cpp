// Placeholder page book: one page that never changes.
#include "pages/PageBook.h"

int nCurrentPage = 0;
const char* const PageFileNames[6] = {"ALLOSAUR.PG2", "CERATOSA.PG2", "COMPSOGN.PG2",
                                      "PROTOCER.PG2", "ZEPHYROS.PG2", "BUY_ME2.PG2"};
const int PageTitleRows[6] = {2, 9, 12, 38, 50, 0};

int LoadFirstPage() { return 1; }
LRESULT NextPage(HWND) { return 0; }
LRESULT PrevPage(HWND) { return 0; }
void DrawTitleStrip(HDC) {}
