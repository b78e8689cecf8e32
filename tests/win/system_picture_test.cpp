// Pictures on Windows go through the Windows Imaging Component: a PNG, a JPEG, a BMP and a GIF of
// one of the book's drawings, from a folder and files whose names have letters of no single code
// page, read as that drawing, and windowscodecs is what read them (the Windows build has no
// decoder of its own).
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "making/InputPicture.h"

namespace fs = std::filesystem;

TEST(SystemPicture, PngJpegBmpAndGifAreReadThroughTheWindowsImagingComponent) {
    const fs::path pictures = fs::path(PIGMENTIA_SOURCE_DIR) / "fuzz" / "corpus" / "picture";
    const fs::path folder = fs::temp_directory_path() / L"Bilder f\u00fcr Pigmentia";
    fs::create_directories(folder);
    Picture drawing;
    ASSERT_FALSE(ReadPicture(pictures / "grey.png", drawing).Refused());
    for (const char* name : {"grey.png", "baseline.jpg", "colour.bmp", "plain.gif"}) {
        const fs::path copy =
            folder / (L"\u0440\u0438\u0441\u0443\u043d\u043e\u043a \u00e4\u00f6\u00fc " +
                      fs::path(name).wstring());
        fs::copy_file(pictures / name, copy, fs::copy_options::overwrite_existing);
        Picture picture;
        const PictureVerdict verdict = ReadPicture(copy, picture);
        ASSERT_FALSE(verdict.Refused()) << name << ": " << verdict.detail;
        ASSERT_EQ(picture.width, 165) << name;
        ASSERT_EQ(picture.height, 115) << name;
        size_t differ = 0;
        for (size_t i = 0; i < drawing.grey.size(); ++i)
            differ += (picture.grey[i] < 128) != (drawing.grey[i] < 128);
        EXPECT_LT(differ, drawing.grey.size() / 25) << name;
    }
    EXPECT_NE(GetModuleHandleW(L"windowscodecs.dll"), nullptr);
    fs::remove_all(folder);
}
