#include "pages/ReplacementFile_win.h"

#include <cstdio>

namespace {
// Another program (a virus scanner, an indexer) may hold the target open for a moment.
constexpr int MOVE_ATTEMPTS = 5;
constexpr DWORD MOVE_RETRY_MS = 20;

bool ToWide(const char* path, wchar_t* wide) {
    return MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH) != 0;
}
} // namespace

REPLACEMENT_FILE::REPLACEMENT_FILE(const char* path) {
    const int nTarget = std::snprintf(szTarget, sizeof szTarget, "%s", path);
    const int nTemp = std::snprintf(szTemp, sizeof szTemp, "%s.tmp", path);
    bFailed = nTarget < 0 || nTemp < 0 || nTemp >= static_cast<int>(sizeof szTemp);
}

REPLACEMENT_FILE::~REPLACEMENT_FILE() {
    if (!bCommitted) Discard();
}

int REPLACEMENT_FILE::Begin() {
    // A read-only file is one someone meant to keep as it is. Windows refuses to move a file over
    // it, but Wine does not, so it is checked here.
    const DWORD dwTarget = GetFileAttributesA(szTarget);
    if (dwTarget != INVALID_FILE_ATTRIBUTES && (dwTarget & FILE_ATTRIBUTE_READONLY)) bFailed = true;
    if (bFailed) return 0;
    hFile = CreateFileA(szTemp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
    bCreated = hFile != INVALID_HANDLE_VALUE;
    bFailed = !bCreated;
    return bCreated;
}

int REPLACEMENT_FILE::Write(const void* data, uint32_t bytes) {
    const char* next = static_cast<const char*>(data);
    while (!bFailed && bytes > 0) {
        DWORD written = 0;
        if (!WriteChunk(next, bytes, &written) || written == 0) bFailed = true;
        next += written;
        bytes -= written;
    }
    return !bFailed;
}

int REPLACEMENT_FILE::Commit() {
    if (bFailed || hFile == INVALID_HANDLE_VALUE) return 0;
    const BOOL bFlushed = FlushFileBuffers(hFile);
    const BOOL bClosed = CloseHandle(hFile);
    hFile = INVALID_HANDLE_VALUE;
    wchar_t wTemp[MAX_PATH], wTarget[MAX_PATH];
    if (!bFlushed || !bClosed || !ToWide(szTemp, wTemp) || !ToWide(szTarget, wTarget)) return 0;
    for (int attempt = 0; attempt < MOVE_ATTEMPTS; ++attempt) {
        if (attempt > 0) Sleep(MOVE_RETRY_MS);
        if (MoveFileExW(wTemp, wTarget, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            bCommitted = true;
            return 1;
        }
    }
    return 0;
}

BOOL REPLACEMENT_FILE::WriteChunk(const void* data, DWORD bytes, DWORD* pWritten) {
    return WriteFile(hFile, data, bytes, pWritten, nullptr);
}

void REPLACEMENT_FILE::Discard() {
    if (hFile != INVALID_HANDLE_VALUE) CloseHandle(hFile);
    hFile = INVALID_HANDLE_VALUE;
    if (bCreated) DeleteFileA(szTemp);
}
