#include "base/LongOperation_win.h"
#include "base/App_win.h"
#include "base/WindowInput_win.h"

bool InputBlocked() {
    return bModalActive || bLongOperation;
}

LONG_OPERATION_FLAG::LONG_OPERATION_FLAG() : FLAG_SCOPE(bLongOperation) {}

MODAL_SCOPE::MODAL_SCOPE() : FLAG_SCOPE(bModalActive) {}

LONG_OPERATION::LONG_OPERATION() {
    hCursorCurrent = hCursorWait;
    SetCursor(hCursorCurrent);
    EnableWindow(hWndMain, FALSE);
}

// The pointer move is only posted, so it is handled after the flag is back.
LONG_OPERATION::~LONG_OPERATION() {
    EnableWindow(hWndMain, TRUE);
    DiscardQueuedInput();
    PostPointerMove();
}
