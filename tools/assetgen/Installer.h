// The picture of the Windows installer's welcome and finish pages (164x314, the size they show):
// the book's name over two of its pages in colour on the wooden board of the intro, with paint
// blobs below. A picture of the installer only: the program does not embed it.
#pragma once
#include <string>

void WriteInstallerPicture(const std::string& artDir, const std::string& path);
