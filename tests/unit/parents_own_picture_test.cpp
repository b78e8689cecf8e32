// A parent's own picture in the parents' program: what it says before a page is made of it (the
// parts to colour, the warnings) and which pictures it refuses, and the preview's colours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "OwnPicture.h"
#include "making/PagePicture.h"
#include "PageView.h"
#include "pages/PageFormat.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A picture of w x h grey pixels, grey(x, y) each, written as a PNG.
void WriteGreyPng(const fs::path& path, int w, int h,
                  const std::function<uint8_t(int, int)>& grey) {
    std::vector<uint8_t> pixels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[size_t(y * w + x)] = grey(x, y);
    const std::vector<uint8_t> png = PngBytes(w, h, 1, pixels.data());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// The CRC-32 that ends each PNG chunk, over its type and data.
uint32_t ChunkCrc(const char* typeAndData, size_t n) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < n; ++i) {
        crc ^= uint8_t(typeAndData[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// Ink along the lines of a grid of `columns` x `rows` cells on a 660x460 picture, 2 pixels thick.
uint8_t Grid(int x, int y, int columns, int rows) {
    const bool line =
        (x * columns) % PAGE_WIDTH < 2 * columns || (y * rows) % PAGE_HEIGHT < 2 * rows;
    return line ? 0 : 255;
}

// Wine's PNG decoder reads the whole picture before it tells its size, so it refuses a file whose
// data ends far short of the size its header gives as damaged.
#ifdef _WIN32
constexpr PARENTS_TEXT HUGE_PNG_REFUSAL = TEXT_PICTURE_UNREADABLE;
#else
constexpr PARENTS_TEXT HUGE_PNG_REFUSAL = TEXT_PICTURE_TOO_LARGE;
#endif

struct Case {
    const char* name;
    std::function<void(const fs::path&)> write;
    std::optional<PARENTS_TEXT> refusal; // what is said, or nothing when the picture is read
    bool usable;
    std::vector<PARENTS_TEXT> warnings;  // the warnings given, in order
    std::vector<PARENTS_TEXT> said = {}; // what was done to it, said once when it is opened
};

class ParentsOwnPictureTest : public ::testing::Test {
  protected:
    fs::path folder = UniqueTempFolder("pigmentia-parents");
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(ParentsOwnPictureTest, EachPictureGetsItsVerdictInPlainWords) {
    const std::vector<Case> cases = {
        {"not-a-picture.png",
         [](const fs::path& p) { std::ofstream(p) << "hello, this is text"; },
         TEXT_PICTURE_UNREADABLE,
         false,
         {}},
        {"empty.png", [](const fs::path& p) { std::ofstream{p}; }, TEXT_PICTURE_EMPTY, false, {}},
        {"gone.png", [](const fs::path&) {}, TEXT_PICTURE_CANNOT_OPEN, false, {}},
        {"huge.png", // a small picture whose header says 20000 x 20000
         [](const fs::path& p) {
             WriteGreyPng(p, 8, 8, [](int, int) { return 255; });
             std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
             char header[17]; // the header chunk's type and data
             file.seekg(12);
             file.read(header, sizeof header);
             std::memcpy(header + 4, "\0\0\x4e\x20\0\0\x4e\x20", 8); // width, height
             const uint32_t crc = ChunkCrc(header, sizeof header);
             const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
             file.seekp(12);
             file.write(header, sizeof header);
             file.write(crcBytes, 4); // a sound chunk: only its size is beyond what a page takes
         },
         HUGE_PNG_REFUSAL,
         false,
         {}},
        {"huge.bmp", // a bitmap's header alone, of 20000 x 20000 pixels of 24 bits
         [](const fs::path& p) {
             std::vector<uint8_t> header(54 + 16, 0);
             const uint32_t fields[][2] = {{2, uint32_t(header.size())},
                                           {10, 54},
                                           {14, 40},
                                           {18, 20000},
                                           {22, 20000},
                                           {26, 1 | 24 << 16}};
             for (const auto& field : fields)
                 std::memcpy(&header[field[0]], &field[1], 4);
             header[0] = 'B', header[1] = 'M';
             std::ofstream(p, std::ios::binary)
                 .write(reinterpret_cast<const char*>(header.data()), std::streamsize(54 + 16));
         },
         TEXT_PICTURE_TOO_LARGE,
         false,
         {}},
        {"white.png",
         [](const fs::path& p) { WriteGreyPng(p, 300, 200, [](int, int) { return 255; }); },
         TEXT_PICTURE_NO_INK,
         false,
         {}},
        {"black.png",
         [](const fs::path& p) { WriteGreyPng(p, 300, 200, [](int, int) { return 0; }); },
         TEXT_PICTURE_NO_PAPER,
         false,
         {}},
        {"four-boxes 恐竜 Жук.png", // a name beyond any one code page: the path stays wide
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) { return Grid(x, y, 2, 2); });
         },
         std::nullopt,
         true,
         {}},
        {"one-big-part.png", // two lines near the edges: one part of four is most of the page
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) {
                 return (x >= 600 && x < 603) || (y >= 400 && y < 403) ? 0 : 255;
             });
         },
         std::nullopt,
         true,
         {TEXT_WARN_ONE_REGION}},
        {"one-line.png", // a line that closes nothing off: one part only
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) {
                 return x > 200 && x < 400 && y > 200 && y < 204 ? 0 : 255;
             });
         },
         std::nullopt,
         false,
         {}},
        {"fine-grid.png", // 30 x 20 cells: 600 parts
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) { return Grid(x, y, 30, 20); });
         },
         std::nullopt,
         false,
         {}},
        {"photo.png", // soft shading all over, with the darkest parts as blotches
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) {
                 return uint8_t(128 + 100 * std::sin(x / 23.0) * std::cos(y / 17.0));
             });
         },
         std::nullopt,
         true,
         {TEXT_WARN_SHADED},
         {TEXT_DONE_SOLIDS}},
        {"double-ring.png", // a ring drawn as two strokes 3 pixels apart: drawn as one
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) {
                 const double d = std::hypot(x - 330, y - 230);
                 return (d >= 198 && d < 200) || (d >= 193 && d < 195) ? 0 : 255;
             });
         },
         std::nullopt,
         true,
         {TEXT_DONE_JOINED}},
        {"silhouette.png", // a big dark disc on paper: drawn as its outline, to be coloured
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) {
                 return (x - 330) * (x - 330) + (y - 230) * (y - 230) < 200 * 200 ? 0 : 255;
             });
         },
         std::nullopt,
         true,
         {},
         {TEXT_DONE_SOLIDS}},
        {"coloured.png", // a red disc and a blue square on yellow, no outlines
         [](const fs::path& p) {
             std::vector<uint8_t> rgb(size_t(600) * 400 * 3);
             for (int y = 0; y < 400; ++y)
                 for (int x = 0; x < 600; ++x) {
                     const bool disc = (x - 160) * (x - 160) + (y - 200) * (y - 200) < 130 * 130;
                     const bool square = x >= 330 && x < 560 && y >= 70 && y < 330;
                     const uint8_t c[3] = {uint8_t(disc     ? 220
                                                   : square ? 40
                                                            : 250),
                                           uint8_t(disc     ? 40
                                                   : square ? 90
                                                            : 230),
                                           uint8_t(disc     ? 30
                                                   : square ? 220
                                                            : 120)};
                     std::copy(c, c + 3, &rgb[size_t(y * 600 + x) * 3]);
                 }
             const std::vector<uint8_t> png = PngBytes(600, 400, 3, rgb.data());
             std::ofstream(p, std::ios::binary)
                 .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
         },
         std::nullopt,
         true,
         {},
         {TEXT_DONE_COLOURED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder / fs::u8path(c.name);
        c.write(path);
        OWN_PICTURE own;
        const std::optional<PARENTS_MESSAGE> problem = ReadOwnPicture(path, own);
        EXPECT_EQ(problem.has_value(), c.refusal.has_value());
        if (problem) {
            EXPECT_EQ(problem->text, *c.refusal);
            continue;
        }
        const OWN_PAGE page = MakeOwnPage(own, 6, 150);
        EXPECT_EQ(page.usable, c.usable) << page.made.regions.sizes.size();
        std::vector<PARENTS_TEXT> warnings; // the picture's own, then the settings'
        for (const PARENTS_MESSAGE& warning : own.warnings)
            warnings.push_back(warning.text);
        for (const PARENTS_MESSAGE& warning : page.warnings)
            warnings.push_back(warning.text);
        EXPECT_EQ(warnings, c.warnings);
        std::vector<PARENTS_TEXT> said;
        for (const PARENTS_MESSAGE& message : own.done)
            said.push_back(message.text);
        for (const PARENTS_MESSAGE& message : page.told)
            said.push_back(message.text);
        EXPECT_EQ(said, c.said);
    }
}

TEST_F(ParentsOwnPictureTest, TheSummaryCountsThePartsAndTheSettingsChangeThem) {
    const fs::path path = folder / "grid.png";
    WriteGreyPng(path, 660, 460, [](int x, int y) { return Grid(x, y, 30, 20); });
    OWN_PICTURE own;
    ASSERT_FALSE(ReadOwnPicture(path, own));
    const OWN_PAGE fine = MakeOwnPage(own, 6, 150);
    EXPECT_EQ(fine.made.regions.sizes.size(), 600u);
    EXPECT_EQ(fine.summary.text, TEXT_TOO_MANY_REGIONS);
    EXPECT_EQ(fine.summary.numbers, (std::vector<int>{600, 400}));
    // A smallest part bigger than the cells inks them all: nothing is left but the frame's edge.
    const OWN_PAGE coarse = MakeOwnPage(own, 6, 1000);
    EXPECT_FALSE(coarse.usable);
    EXPECT_EQ(coarse.summary.text, TEXT_TOO_FEW_REGIONS);

    const fs::path boxes = folder / "boxes.png";
    WriteGreyPng(boxes, 660, 460, [](int x, int y) { return Grid(x, y, 3, 2); });
    ASSERT_FALSE(ReadOwnPicture(boxes, own));
    const OWN_PAGE six = MakeOwnPage(own, 6, 150);
    EXPECT_TRUE(six.usable);
    EXPECT_EQ(six.summary.text, TEXT_REGIONS);
    EXPECT_EQ(six.summary.numbers.at(0), 6);
}

TEST(ParentsPreview, EveryRegionHasAPastelOfItsOwnAndOutlinesAreDark) {
    std::set<uint32_t> seen;
    for (int region = 0; region < 400; ++region) {
        const uint32_t c = RegionColour(region);
        EXPECT_TRUE(seen.insert(c).second) << "region " << region;
        for (int shift : {0, 8, 16}) // pastel: light in every channel
            EXPECT_GE(int(c >> shift & 0xff), 150) << "region " << region;
    }
    EXPECT_FALSE(seen.count(PREVIEW_OUTLINE));
}

} // namespace
