// The screen pictures: frame strips, intro tiles and pictures, title strips, dialog pictures and
// the ending screen.
#pragma once
#include <string>
#include "Canvas.h"

void WriteScreens(const Canvas& frame, const std::string& artDir, const std::string& bmpDir);

// The title of page 0..5 of the book as its strip shows it ("Allosaurus"; "Pigmentia" for the
// title page).
const char* PageTitle(int page);
