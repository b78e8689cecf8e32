#include "BookOpen_win.h"

#include "shell/InstanceGuard_win.h"

bool IsBookOpen() {
    char name[64];
    BuildInstanceName(name);
    HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, name);
    if (!mutex) return GetLastError() != ERROR_FILE_NOT_FOUND; // unsure counts as open
    CloseHandle(mutex);
    return true;
}
