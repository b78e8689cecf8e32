// The Windows side of replacing a file.
#include "pages/ReplacementFile.h"

#include <windows.h>

namespace {
HANDLE Handle(intptr_t hFile) {
    return reinterpret_cast<HANDLE>(hFile);
}
} // namespace

bool REPLACEMENT_FILE::TargetMustStay() const {
    // Windows refuses to move a file over a read-only one, but Wine does not.
    const DWORD dwTarget = GetFileAttributesW(target.c_str());
    return dwTarget != INVALID_FILE_ATTRIBUTES &&
           (dwTarget & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
}

bool REPLACEMENT_FILE::FailedForFullDisk() {
    const DWORD dwError = GetLastError();
    return dwError == ERROR_DISK_FULL || dwError == ERROR_HANDLE_DISK_FULL;
}

unsigned REPLACEMENT_FILE::ProcessNumber() {
    return GetCurrentProcessId();
}

int REPLACEMENT_FILE::CreateTemp() {
    const HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    hFile = reinterpret_cast<intptr_t>(h);
    if (h != INVALID_HANDLE_VALUE) return 1;
    const DWORD dwError = GetLastError();
    return dwError == ERROR_FILE_EXISTS || dwError == ERROR_ALREADY_EXISTS ? -1 : 0;
}

int REPLACEMENT_FILE::WriteChunk(const void* data, uint32_t bytes, uint32_t* pWritten) {
    DWORD written = 0;
    const BOOL bWritten = WriteFile(Handle(hFile), data, bytes, &written, nullptr);
    *pWritten = written;
    return bWritten;
}

bool REPLACEMENT_FILE::FlushAndCloseTemp() {
    const BOOL bFlushed = FlushFileBuffers(Handle(hFile));
    const BOOL bClosed = CloseHandle(Handle(hFile));
    return bFlushed && bClosed;
}

bool REPLACEMENT_FILE::MoveTempOverTarget() {
    return MoveFileExW(temp.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

void REPLACEMENT_FILE::CloseTemp() {
    CloseHandle(Handle(hFile));
}

void REPLACEMENT_FILE::DeleteTemp() {
    DeleteFileW(temp.c_str());
}

void REPLACEMENT_FILE::Pause(unsigned ms) {
    Sleep(ms);
}
