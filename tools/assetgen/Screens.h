// The screen pictures: frame strips, intro tiles and pictures, title strips, dialog pictures and
// the ending screen.
#pragma once
#include <string>
#include "Canvas.h"

void WriteScreens(const Canvas& frame, const std::string& artDir, const std::string& bmpDir);
