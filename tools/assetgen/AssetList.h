// The list of every file the program embeds, kept as the generator writes them. At the end it
// becomes assets.rc, the resource lines Pigmentia.rc includes, and bitmaps.txt, one line per
// picture (its file, width, height and bits per pixel) for the tests that read the pictures back.
// The parents' program has a list of its own, parents.rc, so the book embeds none of its pictures.
#pragma once
#include <string>

// A resource named after its file's stem: "bmp/91.bmp" is bitmap 91, "bmp/Titles.bmp" is "Titles".
void ListResource(const std::string& path, const char* type);
void ListBitmap(const std::string& path, int width, int height, int bits);

// Which list the files written from now on join: "assets" (the book's, the first) or "parents".
void ListInto(const char* list);

void WriteAssetList(const std::string& outDir);
