// The picture a page is made from, read from a PNG, JPEG, BMP or GIF file, or an SVG drawing where
// the build has librsvg (the native one).
#pragma once
#include <string>

#include "making/Picture.h"

std::string ReadPicture(const std::string& path, Picture& picture);
