// A parent's own picture in the parents' program: what it says before a page is made of it (the
// parts to colour, the warnings) and which pictures it refuses, and the preview's colours.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "OwnPicture.h"
#include "PagePicture.h"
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

// Ink along the lines of a grid of `columns` x `rows` cells on a 660x460 picture, 2 pixels thick.
uint8_t Grid(int x, int y, int columns, int rows) {
    const bool line =
        (x * columns) % PAGE_WIDTH < 2 * columns || (y * rows) % PAGE_HEIGHT < 2 * rows;
    return line ? 0 : 255;
}

struct Case {
    const char* name;
    std::function<void(const fs::path&)> write;
    const char* refusal; // part of the message, or nullptr when the picture is read
    bool usable;
    std::vector<const char*> warnings; // parts of the warnings given, in order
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
         "not-a-picture.png cannot be used: it cannot be read",
         false,
         {}},
        {"empty.png",
         [](const fs::path& p) { std::ofstream{p}; },
         "empty.png cannot be used: it is empty",
         false,
         {}},
        {"white.png",
         [](const fs::path& p) { WriteGreyPng(p, 300, 200, [](int, int) { return 255; }); },
         "white.png has no outlines",
         false,
         {}},
        {"black.png",
         [](const fs::path& p) { WriteGreyPng(p, 300, 200, [](int, int) { return 0; }); },
         "black.png has no paper",
         false,
         {}},
        {"four-boxes.png",
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) { return Grid(x, y, 2, 2); });
         },
         nullptr,
         true,
         {}},
        {"one-line.png", // a line that closes nothing off: one part only
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) {
                 return x > 200 && x < 400 && y > 200 && y < 204 ? 0 : 255;
             });
         },
         nullptr,
         false,
         {}},
        {"fine-grid.png", // 30 x 20 cells: 600 parts
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) { return Grid(x, y, 30, 20); });
         },
         nullptr,
         false,
         {}},
        {"photo.png", // soft shading all over, with the darkest parts as blotches
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) {
                 return uint8_t(128 + 100 * std::sin(x / 23.0) * std::cos(y / 17.0));
             });
         },
         nullptr,
         true,
         {"looks like a photo", "solid dark"}},
        {"silhouette.png", // a big dark disc on paper: only the paper around it is left
         [](const fs::path& p) {
             WriteGreyPng(p, 660, 460, [](int x, int y) {
                 return (x - 330) * (x - 330) + (y - 230) * (y - 230) < 200 * 200 ? 0 : 255;
             });
         },
         nullptr,
         false,
         {"solid dark"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder / c.name;
        c.write(path);
        OwnPicture own;
        const std::string problem = ReadOwnPicture(path.string(), c.name, own);
        if (c.refusal) {
            EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
            continue;
        }
        ASSERT_EQ(problem, "");
        const OwnPage page = MakeOwnPage(own, 6, 150);
        EXPECT_EQ(page.usable, c.usable) << page.summary;
        ASSERT_EQ(page.warnings.size(), c.warnings.size()) << page.summary;
        for (size_t i = 0; i < c.warnings.size(); ++i)
            EXPECT_NE(page.warnings[i].find(c.warnings[i]), std::string::npos) << page.warnings[i];
    }
}

TEST_F(ParentsOwnPictureTest, TheSummaryCountsThePartsAndTheSettingsChangeThem) {
    const fs::path path = folder / "grid.png";
    WriteGreyPng(path, 660, 460, [](int x, int y) { return Grid(x, y, 30, 20); });
    OwnPicture own;
    ASSERT_EQ(ReadOwnPicture(path.string(), "grid.png", own), "");
    const OwnPage fine = MakeOwnPage(own, 6, 150);
    EXPECT_EQ(fine.made.regions.sizes.size(), 600u);
    EXPECT_NE(fine.summary.find("600 parts"), std::string::npos) << fine.summary;
    EXPECT_NE(fine.summary.find("at most 400"), std::string::npos) << fine.summary;
    // A smallest part bigger than the cells inks them all: nothing is left but the frame's edge.
    const OwnPage coarse = MakeOwnPage(own, 6, 1000);
    EXPECT_FALSE(coarse.usable);
    EXPECT_NE(coarse.summary.find("too few parts"), std::string::npos) << coarse.summary;

    const fs::path boxes = folder / "boxes.png";
    WriteGreyPng(boxes, 660, 460, [](int x, int y) { return Grid(x, y, 3, 2); });
    ASSERT_EQ(ReadOwnPicture(boxes.string(), "boxes.png", own), "");
    const OwnPage six = MakeOwnPage(own, 6, 150);
    EXPECT_TRUE(six.usable);
    EXPECT_NE(six.summary.find("gives 6 parts to colour"), std::string::npos) << six.summary;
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
