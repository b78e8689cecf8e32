// The build host's side of replacing a file, for the page tool and the tests run natively.
#include "pages/ReplacementFile.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool REPLACEMENT_FILE::TargetMustStay() const {
    struct stat st;
    return stat(target.c_str(), &st) == 0 &&
           (S_ISDIR(st.st_mode) || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0);
}

bool REPLACEMENT_FILE::FailedForFullDisk() {
    return errno == ENOSPC || errno == EDQUOT;
}

unsigned REPLACEMENT_FILE::ProcessNumber() {
    return unsigned(getpid());
}

int REPLACEMENT_FILE::CreateTemp() {
    hFile = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return hFile >= 0 ? 1 : errno == EEXIST ? -1 : 0;
}

int REPLACEMENT_FILE::WriteChunk(const void* data, uint32_t bytes, uint32_t* pWritten) {
    ssize_t written;
    do
        written = write(int(hFile), data, bytes);
    while (written < 0 && errno == EINTR);
    *pWritten = written > 0 ? uint32_t(written) : 0;
    return written >= 0;
}

bool REPLACEMENT_FILE::FlushAndCloseTemp() {
    const bool bFlushed = fsync(int(hFile)) == 0;
    const bool bClosed = close(int(hFile)) == 0;
    return bFlushed && bClosed;
}

bool REPLACEMENT_FILE::MoveTempOverTarget() {
    return std::rename(temp.c_str(), target.c_str()) == 0;
}

void REPLACEMENT_FILE::CloseTemp() {
    close(int(hFile));
}

void REPLACEMENT_FILE::DeleteTemp() {
    std::remove(temp.c_str());
}

void REPLACEMENT_FILE::Pause(unsigned ms) {
    const timespec pause{0, long(ms) * 1000000L};
    nanosleep(&pause, nullptr);
}
