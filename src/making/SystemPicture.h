// PNG, JPEG, BMP and GIF pictures read through the system's own decoders, which its security
// updates reach: the Windows Imaging Component on Windows (SystemPicture_win.cpp), the
// distribution's libraries elsewhere (SystemPicture_posix.cpp).
#pragma once
#include <filesystem>

#include "making/Picture.h"

// The path is as the system gives it: wide on Windows, UTF-8 elsewhere.
PictureVerdict ReadSystemPicture(const std::filesystem::path& path, Picture& picture);
