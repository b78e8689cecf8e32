// Small services used throughout the program: strings, the assertion box, the log, a spin wait.
#pragma once
#include <windows.h>

// Loads string id of the string table, in the user's language, into buffer slot 0 (message texts)
// or 1 (captions). Wide, so that the words show whatever code page the system has for programs
// that are not.
const wchar_t* LoadResString(UINT id, int slot);

// The "ASSERTION FAILURE" box; Cancel ends the program. The callers pass the file and line each
// check has always been reported under ("Gmem" 20, 26, 31; "Drawbrdr" 97; "Print" 49), not
// __FILE__ and __LINE__: a report then names the same check whatever this source looks like now.
void ReportAssertion(const char* expression, const char* file, unsigned line);

// WriteLog, the first edition's diagnostic log, kept for its callers: switched off, nothing is
// ever written.
int WriteLog(const char* format, ...);

// Returns after at least ms milliseconds without handling any message.
void BusyWait(DWORD ms);

// A function of a system library looked up when it is first needed rather than imported, as
// FUNCTION; null when the library or the function is not there. The library comes from the system
// folder, never from the program's own folder or the current one.
void* LookUpSystemFunction(const char* library, const char* name);
template <class FUNCTION> FUNCTION LookUpSystemFunction(const char* library, const char* name) {
    return reinterpret_cast<FUNCTION>(LookUpSystemFunction(library, name));
}

// From here on, libraries that the system's own libraries load by bare name on the program's
// behalf (the print dialog's, DirectDraw's) come from the system folder too, where the system
// knows how (SetDefaultDllDirectories); elsewhere nothing changes. The libraries the program
// imports are loaded before it runs and are not affected.
void SearchSystemFolderForLibraries();
