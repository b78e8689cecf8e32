// Standard uncompressed Windows bitmap files, as the resource compiler embeds them. Each one
// written is listed as a bitmap resource of the program (AssetList.h).
#pragma once
#include <string>
#include "Canvas.h"

// 24 bits per pixel.
void WriteBmp24(const Canvas& canvas, const std::string& path);
// The same file, for a picture the program does not embed (not listed).
void SaveBmp24(const Canvas& canvas, const std::string& path);

// 8 bits per pixel with a colour table. A picture with more than 256 colours is reduced; the most
// common colours (a swatch's paint, a button's face) are kept exactly.
void WriteBmp8(const Canvas& canvas, const std::string& path);
