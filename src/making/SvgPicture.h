// SVG drawings, read through librsvg where the build has it (the native one).
#pragma once
#include <filesystem>

#include "making/Picture.h"

// An SVG drawing rendered at three times the size that fits the page, so that the thinnest lines
// survive the scaling down; transparent where the drawing paints nothing.
PictureVerdict ReadSvgPicture(const std::filesystem::path& path, Picture& picture);
