// The generated pictures the resource script embeds: every one at the size and colour depth the
// generator listed for it, the swatches in exactly their paint colour, the icon's three sizes and
// the cursor's hot spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "asset_files.h"
#include "controls/ControlLayout.h"
#include "pages/BookPages.h"
#include "pages/ColorTable.h"
#include "pages/ScreenLayout.h"
#include "resources/resource.h"

#include <algorithm>

namespace {

struct PictureCase {
    std::string file;
    int width, height, bits;
};

// bitmaps.txt, the generator's list of the pictures it made for the resource script: one line
// each of file, width, height and bits per pixel.
std::vector<PictureCase> Pictures() {
    const std::vector<uint8_t> text = ReadBytes(AssetPath("bitmaps.txt"));
    std::istringstream lines(std::string(text.begin(), text.end()));
    std::vector<PictureCase> cases;
    PictureCase c;
    while (lines >> c.file >> c.width >> c.height >> c.bits)
        cases.push_back(c);
    return cases;
}

TEST(AssetPictures, EveryBitmapHasItsSizeAndDepth) {
    const std::vector<PictureCase> pictures = Pictures();
    ASSERT_FALSE(pictures.empty()) << "no pictures listed in bitmaps.txt";
    for (const PictureCase& c : pictures) {
        BitmapFile bmp(AssetPath(c.file));
        ASSERT_TRUE(bmp.valid) << c.file;
        EXPECT_EQ(bmp.bytes[0], 'B') << c.file;
        EXPECT_EQ(bmp.bytes[1], 'M') << c.file;
        EXPECT_EQ(bmp.width, c.width) << c.file;
        EXPECT_EQ(bmp.height, c.height) << c.file;
        EXPECT_EQ(bmp.bits, c.bits) << c.file;
    }
}

// The sizes the program's drawing code takes the pictures to have: the frame bars are blitted in
// halves of FRAME_WIDTH, a title strip is TITLE_HEIGHT rows of the titles at the page's row, a
// command face fills its button, and a tab or swatch face holds its two looks one above the other.
TEST(AssetPictures, PicturesHaveTheSizesTheProgramDrawsThemAt) {
    // Where the program draws only part of a picture, the picture may be larger that way.
    enum FIT { EXACT, WIDER, TALLER };
    struct Size {
        std::string file;
        int width, height;
        FIT fit;
    };
    const int nStrips = *std::max_element(PageTitleRows, PageTitleRows + PAGE_COUNT) + 1;
    std::vector<Size> sizes = {
        {"TopBottomBorder", SCREEN_WIDTH, 2 * FRAME_WIDTH, EXACT},
        {"LeftRightBorder", 2 * FRAME_WIDTH, PAGE_HEIGHT, EXACT},
        {"EndingScrn", SCREEN_WIDTH, SCREEN_HEIGHT, EXACT},
        {"Titles", TITLE_WIDTH, TITLE_HEIGHT * nStrips, TALLER},
    };
    for (int i = 0; i < COMMAND_SLOTS - 1; ++i)
        for (const char* face : CommandFaceNames[i])
            sizes.push_back(
                {face, CommandButtons[i + 1].nWidth, CommandButtons[i + 1].nHeight, EXACT});
    for (int g = 0; g < GROUP_COUNT; ++g)
        sizes.push_back({std::to_string(IDB_GROUP_FIRST + g), GroupTabs[g].nWidth,
                         2 * GroupTabs[g].nHeight, WIDER});
    for (int k = COLOR_OUTLINE + 1; k < COLOR_PAPER; ++k) {
        const BUTTON_SLOT& slot = Swatches[(k - 1) % SWATCH_COUNT];
        sizes.push_back(
            {std::to_string(IDB_SWATCH_FIRST - 1 + k), slot.nWidth, 2 * slot.nHeight, WIDER});
    }
    for (const Size& want : sizes) {
        BitmapFile bmp(AssetPath("bmp/" + want.file + ".bmp"));
        ASSERT_TRUE(bmp.valid) << want.file;
        if (want.fit == WIDER)
            EXPECT_GE(bmp.width, want.width) << want.file;
        else
            EXPECT_EQ(bmp.width, want.width) << want.file;
        if (want.fit == TALLER)
            EXPECT_GE(bmp.height, want.height) << want.file;
        else
            EXPECT_EQ(bmp.height, want.height) << want.file;
    }
}

TEST(AssetPictures, PressedFacesDifferFromReleasedOnes) {
    const std::pair<const char*, const char*> pairs[] = {
        {"QuitBtn", "QuitBtnDn"},
        {"PrintBtn", "PrintBtnDn"},
        {"ClearBtn", "ClearBtnDn"},
        {"InfoBtn", "InfoBtnDn"},
        {"UpBtn", "UpBtnDn"},
        {"DownBtn", "DownBtnDn"},
        {"OKButtonUp", "OKButtonDown"},
        {"AboutUp", "AboutDown"},
        {"PrintOptUp", "PrintOptDown"},
        {"DoneBtnUp", "DoneBtnDown"},
        {"QuitBtnUpEnd", "QuitBtnDnEnd"},
    };
    for (auto& [up, down] : pairs) {
        BitmapFile a(AssetPath(std::string("bmp/") + up + ".bmp"));
        BitmapFile b(AssetPath(std::string("bmp/") + down + ".bmp"));
        ASSERT_TRUE(a.valid && b.valid) << up;
        int differing = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                differing += !(a.Pixel(x, y) == b.Pixel(x, y));
        EXPECT_GT(differing, a.width * a.height / 4) << up << " looks the same pressed";
    }
}

// A word (white inside its dark outline) keeps clear of its face's rounded ends, on the narrow
// faces too.
TEST(AssetPictures, ButtonWordsKeepClearOfTheFaceEnds) {
    const Rgb8 white{255, 255, 255};
    for (const char* face : {"QuitBtn", "PrintBtn", "ClearBtn", "InfoBtn", "PrintBtnDn",
                             "ClearBtnDn", "OKButtonUp", "PrintOptUp", "QuitBtnUpEnd"}) {
        BitmapFile bmp(AssetPath(std::string("bmp/") + face + ".bmp"));
        ASSERT_TRUE(bmp.valid) << face;
        int rightmost = -1;
        for (int y = 0; y < bmp.height; ++y)
            for (int x = 0; x < bmp.width; ++x)
                if (bmp.Pixel(x, y) == white) rightmost = std::max(rightmost, x);
        ASSERT_GE(rightmost, 0) << face << " has no word";
        EXPECT_GE(bmp.width - 1 - rightmost, 8) << face << "'s word touches its right end";
    }
}

// The intro's picture sets the book's name (coral inside a dark outline) with room on both sides.
TEST(AssetPictures, IntroNameLeavesRoomAtBothSides) {
    BitmapFile bmp(AssetPath("bmp/IntroScr.bmp"));
    ASSERT_TRUE(bmp.valid);
    const Rgb8 coral{255, 106, 106};
    int left = bmp.width, right = -1;
    for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < bmp.width; ++x)
            if (bmp.Pixel(x, y) == coral) left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(right, 0) << "no name";
    EXPECT_GE(left, 16);
    EXPECT_GE(bmp.width - 1 - right, 16);
}

TEST(AssetPictures, SwatchCentresShowTheirPaintColourInBothLooks) {
    for (int k = COLOR_OUTLINE + 1; k < COLOR_PAPER; ++k) {
        BitmapFile bmp(AssetPath("bmp/" + std::to_string(IDB_SWATCH_FIRST - 1 + k) + ".bmp"));
        ASSERT_TRUE(bmp.valid) << k;
        Rgb8 paint{ColorTable[k].red, ColorTable[k].green, ColorTable[k].blue};
        EXPECT_EQ(bmp.Pixel(22, 22), paint) << "normal look of colour " << k;
        EXPECT_EQ(bmp.Pixel(22, 45 + 22), paint) << "selected look of colour " << k;
    }
}

// Icon directory entries: width, height, then (for a cursor) the hot spot.
TEST(AssetPictures, IconHasThreeSizesAndCursorHotSpotIsOnTheBrushTip) {
    std::vector<uint8_t> ico = ReadBytes(AssetPath("HUEIcon.ico"));
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(Le16(ico, 2), 1u);
    ASSERT_EQ(Le16(ico, 4), 3u);
    const int sizes[3] = {16, 32, 48};
    for (int i = 0; i < 3; ++i) {
        size_t entry = 6 + 16 * size_t(i);
        EXPECT_EQ(ico[entry], sizes[i]);
        EXPECT_LE(Le32(ico, entry + 12) + Le32(ico, entry + 8), ico.size());
    }

    std::vector<uint8_t> cur = ReadBytes(AssetPath("EditCursor.cur"));
    ASSERT_GE(cur.size(), 22u);
    EXPECT_EQ(Le16(cur, 2), 2u);
    ASSERT_EQ(Le16(cur, 4), 1u);
    EXPECT_EQ(cur[6], 32);
    EXPECT_EQ(cur[7], 32);
    int hotX = int(Le16(cur, 10)), hotY = int(Le16(cur, 12));
    ASSERT_LT(hotX, 32);
    ASSERT_LT(hotY, 32);
    // The hot spot must be a drawn pixel: its bit in the AND mask (after the 32-bit image) is
    // clear.
    size_t image = Le32(cur, 18), mask = image + 40 + 32 * 32 * 4;
    size_t maskRow = mask + size_t(31 - hotY) * 4;
    ASSERT_LT(maskRow + 4, cur.size() + 1);
    EXPECT_EQ((cur[maskRow + size_t(hotX / 8)] >> (7 - hotX % 8)) & 1, 0)
        << "hot spot off the brush";
}

} // namespace
