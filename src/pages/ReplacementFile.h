// Replacing a file without ever losing it: the new content goes to a temporary file in the same
// folder, which takes the old file's place in one step only once all of it is on the disk. The
// program saves its pages this way and the page tool writes every file this way; the steps that
// talk to the system live in ReplacementFile_win.cpp and, on the build host, in
// ReplacementFile_posix.cpp. The steps themselves are here, inline, so that a program links only
// the system side it is built for. Paths are as the system gives them: wide on Windows, UTF-8
// elsewhere.
#pragma once
#include "pages/PageFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

class REPLACEMENT_FILE : public PAGE_SINK {
  public:
    explicit REPLACEMENT_FILE(const std::filesystem::path& path) {
        try {
            target = path;
        } catch (const std::exception&) { // no memory for the name: nothing can be written
            bFailed = true;
        }
    }
    ~REPLACEMENT_FILE() override { // a file never committed is removed again
        if (!bCommitted) Discard();
    }
    REPLACEMENT_FILE(const REPLACEMENT_FILE&) = delete;
    REPLACEMENT_FILE& operator=(const REPLACEMENT_FILE&) = delete;

    // Creates the temporary file. 0 when the target is read-only (someone meant to keep it as it
    // is) or a folder, or the temporary file cannot be made.
    int Begin() {
        if (TargetMustStay()) bFailed = true;
        if (bFailed) return 0;
        // The temporary file gets a name no file has yet: a file that happens to have the name
        // is someone's, and a temporary file another writer of the same target has open is its.
        for (unsigned attempt = 0; attempt < TEMP_ATTEMPTS && !bCreated; ++attempt) {
            char ending[32];
            std::snprintf(ending, sizeof ending, ".%x-%x.tmp", ProcessNumber(), attempt);
            try {
                temp = target;
                temp += ending;
            } catch (const std::exception&) {
                break;
            }
            const int created = CreateTemp();
            if (created == 0) {
                bDiskFull = FailedForFullDisk();
                break;
            }
            bCreated = bOpen = created > 0;
        }
        bFailed = !bCreated;
        return bCreated;
    }

    int Write(const void* data, uint32_t bytes) final { // any failure fails the Commit too
        const char* next = static_cast<const char*>(data);
        while (!bFailed && bytes > 0) {
            uint32_t written = 0;
            if (!WriteChunk(next, bytes, &written)) {
                bDiskFull = FailedForFullDisk();
                bFailed = true;
            } else if (written == 0) {
                bFailed = true;
            }
            next += written;
            bytes -= written;
        }
        return !bFailed;
    }

    // Flushes and closes the temporary file: once this returned 1, all of the new content is on
    // the disk and only the move is left. 0 when any step failed.
    int Finish() {
        if (bFailed || !bOpen) return 0;
        bOpen = false;
        bFinished = FlushAndCloseTemp();
        if (!bFinished) bDiskFull = FailedForFullDisk();
        bFailed = !bFinished;
        return bFinished;
    }

    // Whether a step failed because the disk (or the user's share of it) is full.
    bool DiskFull() const { return bDiskFull; }

    // Finishes the temporary file, when that is not done yet, and moves it over the target. 0 when
    // any step failed; the target then keeps what it held and the temporary file is gone.
    int Commit() {
        if (!bFinished && !Finish()) return 0;
        for (int attempt = 0; attempt < MOVE_ATTEMPTS; ++attempt) {
            if (attempt > 0) Pause(MOVE_RETRY_MS);
            if (MoveTempOverTarget()) {
                bCommitted = true;
                return 1;
            }
        }
        return 0;
    }

  protected:
    // One write of the system; 0 when it failed, with the system's error (see FailedForFullDisk)
    // set. A test puts a full disk here.
    virtual int WriteChunk(const void* data, uint32_t bytes, uint32_t* pWritten);

  private:
    // Another program (a virus scanner, an indexer) may hold the target open for a moment.
    static constexpr int MOVE_ATTEMPTS = 5;
    static constexpr unsigned MOVE_RETRY_MS = 20;

    static constexpr unsigned TEMP_ATTEMPTS = 100;

    // The system's side of each step.
    bool TargetMustStay() const;     // read-only, or a folder
    static bool FailedForFullDisk(); // the system's error of the step that just failed
    static unsigned ProcessNumber();
    int CreateTemp(); // a new file named temp: 1 made, -1 a file of that name exists, 0 failed
    bool FlushAndCloseTemp();
    bool MoveTempOverTarget();
    void CloseTemp();
    void DeleteTemp();
    static void Pause(unsigned ms);

    void Discard() {
        if (bOpen) CloseTemp();
        bOpen = false;
        if (bCreated) DeleteTemp();
    }

    std::filesystem::path target;
    std::filesystem::path temp;
    intptr_t hFile = -1; // the temporary file: a HANDLE on Windows, a descriptor elsewhere
    bool bOpen = false;
    bool bFinished = false; // flushed and closed
    bool bCreated = false;  // only a temporary file of our own is ever deleted
    bool bFailed = false;
    bool bDiskFull = false;
    bool bCommitted = false;
};
