// The files of the program's folder, as the build stages them, the installer installs them and
// the releases carry them: the two programs, the song and the six pages. Written from the
// program's own names (base/ProgramNames.h, PageFileNames) into program-files.txt (one name a
// line, for tools/program-files and the tests) and installer/Book.nsh (for the installer's
// script, with the mutex the book holds while it runs).
#pragma once
#include <string>

void WriteProgramFiles(const std::string& outDir);
