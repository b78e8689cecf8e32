// Makes sure only one copy of the program runs: a named mutex marks the running copy, and the
// main window handle kept in a section shared by all copies lets a second copy raise the first.
#pragma once
#include <windows.h>

class INSTANCE_GUARD {
  public:
    INSTANCE_GUARD() = default;
    INSTANCE_GUARD(const INSTANCE_GUARD&) = delete;
    INSTANCE_GUARD& operator=(const INSTANCE_GUARD&) = delete;
    virtual ~INSTANCE_GUARD();

    // 1 when no other copy holds the name (INSTANCE_NAME, base/ProgramNames.h); 0 after bringing
    // the other copy's window forward.
    int IsFirstInstance(const char* name);

  private:
    HANDLE hMutex = nullptr; // held open for the life of the process, so the name stays taken
};

// The main window of whichever copy runs, seen by every copy of the executable.
extern HWND hWndShared;
