// Replacing a file without ever losing it: the new content goes to a temporary file in the same
// folder, which takes the old file's place in one step only once all of it is on the disk.
#pragma once
#include "pages/PageFile.h"

#include <windows.h>

class REPLACEMENT_FILE : public PAGE_SINK {
  public:
    explicit REPLACEMENT_FILE(const char* path);
    ~REPLACEMENT_FILE() override; // a file never committed is removed again
    REPLACEMENT_FILE(const REPLACEMENT_FILE&) = delete;
    REPLACEMENT_FILE& operator=(const REPLACEMENT_FILE&) = delete;

    int Begin();                                       // creates the temporary file
    int Write(const void* data, uint32_t bytes) final; // any failure fails the Commit too
    // Flushes and closes the temporary file and moves it over the target. 0 when any step
    // failed; the target then keeps what it held and the temporary file is gone.
    int Commit();

    const char* TempPath() const { return szTemp; }

  protected:
    // One write of the system; a test puts a full disk here.
    virtual BOOL WriteChunk(const void* data, DWORD bytes, DWORD* pWritten);

  private:
    void Discard();

    char szTarget[MAX_PATH];
    char szTemp[MAX_PATH];
    HANDLE hFile = INVALID_HANDLE_VALUE;
    bool bCreated = false; // only a temporary file of our own is ever deleted
    bool bFailed = false;
    bool bCommitted = false;
};
