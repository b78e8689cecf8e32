// The picture a page is made from, read from a PNG, JPEG, BMP or GIF file, or an SVG drawing where
// the build has librsvg (the native one).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Red, green, blue and alpha, 8 bits each, the top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Returns "" when the picture was read, else why not, as the end of a sentence that starts with
// the file's name ("is empty", "cannot be read: unknown image type").
std::string ReadPicture(const std::string& path, Picture& picture);

#ifdef PAGETOOL_SVG
// An SVG drawing rendered at three times the size that fits the page, so that the thinnest lines
// survive the scaling down; transparent where the drawing paints nothing.
std::string ReadSvgPicture(const std::string& path, Picture& picture);
#endif
