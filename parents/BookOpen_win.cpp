#include "BookOpen_win.h"

#include <windows.h>

#include "base/ProgramNames.h"

bool IsBookOpen() {
    HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, INSTANCE_NAME);
    if (!mutex) return GetLastError() != ERROR_FILE_NOT_FOUND; // unsure counts as open
    CloseHandle(mutex);
    return true;
}
