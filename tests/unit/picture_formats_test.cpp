// The pictures a parent brings, through the system's decoders of each platform (natively the
// distribution's libraries, under Wine the Windows Imaging Component): every form of one of the
// book's drawings in fuzz/corpus/picture (PNG, JPEG, BMP and GIF as editors and cameras write
// them) reads as that drawing, and each of them cut short is refused in words.
#include <gtest/gtest.h>

#include <filesystem>

#include "making/InputPicture.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path PICTURES = fs::path(PIGMENTIA_SOURCE_DIR) / "fuzz" / "corpus" / "picture";

std::vector<fs::path> Pictures() {
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(PICTURES))
        pictures.push_back(entry.path());
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

} // namespace

TEST(PictureFormats, EveryFormOfTheDrawingReadsAsTheDrawing) {
    Picture drawing;
    ASSERT_FALSE(ReadPicture(PICTURES / "grey.png", drawing).Refused());
    ASSERT_EQ(drawing.width, 165);
    ASSERT_EQ(drawing.height, 115);
    const std::vector<fs::path> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 19u);
    for (const fs::path& path : pictures) {
        const std::string name = path.filename().string();
        Picture picture;
        const PictureVerdict verdict = ReadPicture(path, picture);
        ASSERT_FALSE(verdict.Refused()) << name << ": " << verdict.detail;
        ASSERT_EQ(picture.width, drawing.width) << name;
        ASSERT_EQ(picture.height, drawing.height) << name;
        // Ink where the drawing has ink: the edges of its lines, smoothed when it was made small,
        // may tip either way in colour and in a JPEG (up to 2% here); a picture upside down, in
        // the wrong colours or shifted differs in a fifth of its pixels and more.
        size_t differ = 0;
        for (size_t i = 0; i < drawing.grey.size(); ++i)
            differ += (picture.grey[i] < 128) != (drawing.grey[i] < 128);
        EXPECT_LT(differ, drawing.grey.size() / 25) << name;
        // Paper is light in every form: pale yellow, grey or transparent.
        EXPECT_GT(picture.grey[size_t(60 * drawing.width + 80)], 200) << name;
        const bool grey = name.find("grey") == 0 || name.find("sixteen-bits") == 0 ||
                          name.find("black-white") == 0;
        EXPECT_EQ(picture.colour.empty(), grey) << name;
    }
}

TEST(PictureFormats, EachCutShortIsRefusedInWords) {
    const fs::path folder = UniqueTempFolder("pigmentia-picture-formats");
    fs::create_directories(folder);
    for (const fs::path& path : Pictures()) {
        std::vector<uint8_t> bytes = ReadAll(path);
        bytes.resize(bytes.size() / 2);
        const fs::path cut = folder / path.filename();
        WriteAll(cut, bytes);
        Picture picture;
        const PictureVerdict verdict = ReadPicture(cut, picture);
        EXPECT_EQ(verdict.refusal, PictureRefusal::CANNOT_BE_READ) << path.filename();
        EXPECT_EQ(verdict.detail, "the file ends before the picture does") << path.filename();
    }
    fs::remove_all(folder);
}
