// Small services used throughout the program: strings, the assertion box, the log, a spin wait.
#pragma once
#include <windows.h>

// Loads string id of the string table into buffer slot 0 (message texts) or 1 (captions).
const char* LoadResString(UINT id, int slot);

// The "ASSERTION FAILURE" box; Cancel ends the program.
void ReportAssertion(const char* expression, const char* file, unsigned line);

// The diagnostic log. It is switched off: nothing is ever written.
int WriteLog(const char* format, ...);

// Returns after at least ms milliseconds without handling any message.
void BusyWait(DWORD ms);
