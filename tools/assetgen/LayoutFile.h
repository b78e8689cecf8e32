// The screen layout written out as "name value" lines, for tests that look at the screen from
// outside the program.
#pragma once
#include <string>

void WriteLayoutFile(const std::string& path);
