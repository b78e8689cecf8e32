// The screen layout written out as "name value" lines, and each button as "BUTTON_id x y width
// height", for tests and tools that look at the screen from outside the program.
#pragma once
#include <string>

void WriteLayoutFile(const std::string& path);
