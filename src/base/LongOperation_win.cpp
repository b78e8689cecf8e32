#include "base/LongOperation_win.h"
#include "base/App_win.h"
#include "base/WindowInput_win.h"

bool InputBlocked() {
    return bModalActive || bLongOperation;
}

LONG_OPERATION_FLAG::LONG_OPERATION_FLAG() : bWasSet(bLongOperation) {
    bLongOperation = 1;
}

LONG_OPERATION_FLAG::~LONG_OPERATION_FLAG() {
    bLongOperation = bWasSet;
}

LONG_OPERATION::LONG_OPERATION() : bWasSet(bLongOperation) {
    bLongOperation = 1;
    hCursorCurrent = hCursorWait;
    SetCursor(hCursorCurrent);
    EnableWindow(hWndMain, FALSE);
}

LONG_OPERATION::~LONG_OPERATION() {
    EnableWindow(hWndMain, TRUE);
    DiscardQueuedInput();
    bLongOperation = bWasSet;
    PostPointerMove();
}

MODAL_SCOPE::MODAL_SCOPE() : bWasActive(bModalActive) {
    bModalActive = 1;
}

MODAL_SCOPE::~MODAL_SCOPE() {
    bModalActive = bWasActive;
}
