// Placeholder colouring: clicks and Clear do nothing yet.
#include "colouring/Colouring.h"

LRESULT OnPageClick(HWND, LPARAM) { return 0; }
LRESULT OnClearCommand(HWND) { return 0; }
