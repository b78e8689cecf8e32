// The picture a page is made from, read from a PNG, JPEG, BMP or GIF file, or an SVG drawing where
// the build has librsvg (the native one).
#pragma once
#include <filesystem>

#include "making/Picture.h"

// The path is as the system gives it: wide on Windows, UTF-8 elsewhere. Refuses with
// CANNOT_BE_OPENED, CANNOT_BE_READ, EMPTY or TOO_LARGE.
PictureVerdict ReadPicture(const std::filesystem::path& path, Picture& picture);
