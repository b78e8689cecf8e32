// The screen pictures: frame strips, intro tiles and pictures, title strips, dialog pictures and
// the ending screen.
#pragma once
#include <string>
#include "Canvas.h"
#include "Texts.h"

void WriteScreens(const Canvas& frame, const std::string& artDir, const std::string& bmpDir);

// The title of page 0..5 of the book as its strip shows it in the language ("Allosaurus",
// "Аллозавр"; "Pigmentia" for the title page), and its key in the texts.
const std::string& PageTitle(int page, const Language& language);
const char* PageTitleKey(int page);
