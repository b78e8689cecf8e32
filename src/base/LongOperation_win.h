// The scopes that keep input out while something runs inside the message that started it. Each
// sets its flag for exactly as long as it lives, so no early return can leave a flag set; each
// puts back the value it found, so scopes nest.
#pragma once
#include <windows.h>

// Page input is dropped while a dialog or a print job is up, and while a fill or a wipe runs.
bool InputBlocked();

// bLongOperation alone: for the first-page search, whose message boxes pump messages, and for the
// print dialog before a job starts.
class LONG_OPERATION_FLAG {
  public:
    LONG_OPERATION_FLAG();
    ~LONG_OPERATION_FLAG();
    LONG_OPERATION_FLAG(const LONG_OPERATION_FLAG&) = delete;
    LONG_OPERATION_FLAG& operator=(const LONG_OPERATION_FLAG&) = delete;

  private:
    int bWasSet;
};

// A fill, a wipe or a print job. Construction sets bLongOperation, shows the wait cursor and
// disables the main window; destruction enables it, throws away the input queued meanwhile,
// puts the flag back and has the cursor chosen again for where the pointer is.
class LONG_OPERATION {
  public:
    LONG_OPERATION();
    ~LONG_OPERATION();
    LONG_OPERATION(const LONG_OPERATION&) = delete;
    LONG_OPERATION& operator=(const LONG_OPERATION&) = delete;

  private:
    int bWasSet;
};

// bModalActive while the options dialog, the ending dialog or a print job is up.
class MODAL_SCOPE {
  public:
    MODAL_SCOPE();
    ~MODAL_SCOPE();
    MODAL_SCOPE(const MODAL_SCOPE&) = delete;
    MODAL_SCOPE& operator=(const MODAL_SCOPE&) = delete;

  private:
    int bWasActive;
};
