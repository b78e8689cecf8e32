// The scopes that keep input out while something runs inside the message that started it. Each
// sets its flag for exactly as long as it lives, so no early return can leave a flag set; each
// puts back the value it found, so scopes nest.
#pragma once
#include <windows.h>

// Page input is dropped while a dialog or a print job is up, and while a fill or a wipe runs.
bool InputBlocked();

// One of the flags of base/App_win.h, set for the scope's life.
class FLAG_SCOPE {
  public:
    explicit FLAG_SCOPE(int& bFlag) : bFlag(bFlag), bWasSet(bFlag) { bFlag = 1; }
    ~FLAG_SCOPE() { bFlag = bWasSet; }
    FLAG_SCOPE(const FLAG_SCOPE&) = delete;
    FLAG_SCOPE& operator=(const FLAG_SCOPE&) = delete;

  private:
    int& bFlag;
    const int bWasSet;
};

// bLongOperation alone: for the first-page search, whose message boxes pump messages, and for the
// print dialog before a job starts.
class LONG_OPERATION_FLAG : public FLAG_SCOPE {
  public:
    LONG_OPERATION_FLAG();
};

// bModalActive while the options dialog, the ending dialog or a print job is up.
class MODAL_SCOPE : public FLAG_SCOPE {
  public:
    MODAL_SCOPE();
};

// A fill, a wipe or a print job. Construction sets bLongOperation, shows the wait cursor and
// disables the main window; destruction enables it, throws away the input queued meanwhile,
// has the cursor chosen again for where the pointer is, and puts the flag back.
class LONG_OPERATION {
  public:
    LONG_OPERATION();
    ~LONG_OPERATION();
    LONG_OPERATION(const LONG_OPERATION&) = delete;
    LONG_OPERATION& operator=(const LONG_OPERATION&) = delete;

  private:
    LONG_OPERATION_FLAG flag;
};
