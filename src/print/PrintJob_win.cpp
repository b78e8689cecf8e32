// Placeholder print job: prints nothing yet.
#include "print/PrintJob.h"

void PrintPage(HWND) {}
