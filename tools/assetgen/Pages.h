// The six pristine page files: one-bit 660x460 line art, a set bit paper and a clear bit outline.
#pragma once
#include <string>

void WritePages(const std::string& artDir, const std::string& pageDir);
