// Pages drawn large from their outlines: smooth, with the ink where the page has it and every
// region in its colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "asset_files.h"
#include "crisp_measures.h"
#include "making/BookOutlines.h"
#include "making/CrispPage.h"
#include "pages/PageStore.h"

namespace {

// A made-up page: outlines `thickness` wide where `inside(x, y)` says so, paper elsewhere.
template <class Inked> void DrawPage(LoadedPage& page, Inked inked) {
    BuildPalette(page.store);
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x)
            page.pixels[size_t(PAGE_HEIGHT - 1 - y) * PAGE_WIDTH + size_t(x)] =
                inked(x + 0.5, y + 0.5) ? COLOR_OUTLINE : COLOR_PAPER;
}

// A ring round (200,230) and a line on a slant from (380,40) to (620,420), both 4 pixels wide.
bool CircleAndSlant(double x, double y) {
    const double r = std::hypot(x - 200, y - 230);
    const double dx = 240, dy = 380, len = std::hypot(dx, dy);
    const double across = std::fabs((x - 380) * dy - (y - 40) * dx) / len;
    const double along = ((x - 380) * dx + (y - 40) * dy) / len;
    return std::fabs(r - 120) < 2 || (across < 2 && along > 0 && along < len);
}

struct Figures {
    double roughness, overlap, colours;
};

Figures Measure(const LoadedPage& page, const CrispPicture& p, int scale, PAGE_COLOURS colours) {
    const std::vector<uint8_t> ink = InkOf(p);
    return {OutlineRoughness(ink, p.width, p.height), InkOverlap(ink, page, scale),
            RegionColoursKept(p, page, scale, colours)};
}

constexpr int SCALE = 5;

CrispPicture AtScale(const LoadedPage& page, PAGE_COLOURS colours) {
    return DrawCrispPage(page, TracedPageOutlines(page), PAGE_WIDTH * SCALE, PAGE_HEIGHT * SCALE, 0,
                         colours);
}

} // namespace

TEST(CrispPage, ACircleAndASlantAreSmoothAtFiveTimesTheirSizeAndKeepTheirColours) {
    LoadedPage page;
    DrawPage(page, CircleAndSlant);
    ColourEveryRegion(page);
    const Figures blocky = Measure(page, BlockyPage(page, SCALE), SCALE, PAGE_COLOURS::COLOURED);
    EXPECT_GT(blocky.roughness, 0.25) << "the steps of the pixels, scaled up";
    for (PAGE_COLOURS colours : {PAGE_COLOURS::COLOURED, PAGE_COLOURS::BLANK}) {
        const Figures crisp = Measure(page, AtScale(page, colours), SCALE, colours);
        EXPECT_LE(crisp.roughness, 0.08);
        EXPECT_GE(crisp.overlap, 0.75);
        EXPECT_EQ(crisp.colours, 1.0);
    }
}

TEST(CrispPage, ASquareKeepsItsCornersAndThePageEdgeItsInk) {
    // A frame of ink along the page's edge and a square ring in the middle.
    LoadedPage page;
    DrawPage(page, [](double x, double y) {
        const bool edge = x < 4 || y < 4 || x > PAGE_WIDTH - 4 || y > PAGE_HEIGHT - 4;
        const bool outer = x > 200 && x < 400 && y > 100 && y < 300;
        const bool inner = x > 205 && x < 395 && y > 105 && y < 295;
        return edge || (outer && !inner);
    });
    const CrispPicture p = AtScale(page, PAGE_COLOURS::BLANK);
    const std::vector<uint8_t> ink = InkOf(p);
    auto inkAt = [&](double x, double y) {
        return ink[size_t(y * SCALE) * size_t(p.width) + size_t(x * SCALE)] != 0;
    };
    // Within a third of a page pixel of each corner, outside and in.
    for (auto [x, y] : {std::pair{200.3, 100.3}, {399.7, 100.3}, {200.3, 299.7}, {399.7, 299.7}})
        EXPECT_TRUE(inkAt(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{204.7, 104.7}, {395.3, 104.7}, {204.7, 295.3}, {395.3, 295.3}})
        EXPECT_TRUE(inkAt(x, y)) << x << "," << y;
    EXPECT_FALSE(inkAt(205.4, 105.4));
    for (auto [x, y] : {std::pair{0.1, 0.1}, {659.9, 459.9}, {330.0, 0.1}, {0.1, 230.0}})
        EXPECT_TRUE(inkAt(x, y)) << x << "," << y;
}

TEST(CrispPage, APageOnA4FillsTheSheetInsideItsMargin) {
    LoadedPage page;
    DrawPage(page, CircleAndSlant);
    ColourEveryRegion(page);
    const CrispPicture p = DrawCrispPage(page, TracedPageOutlines(page), A4_300DPI_LONG,
                                         A4_300DPI_SHORT, A4_300DPI_MARGIN, PAGE_COLOURS::COLOURED);
    ASSERT_EQ(p.rgb.size(), size_t(A4_300DPI_LONG) * A4_300DPI_SHORT * 3);
    // The page is wider than A4 for its height: it spans the sheet less the margins across, and
    // is as much higher than its width allows, in the middle.
    auto white = [&](int x, int y) {
        const uint8_t* c = &p.rgb[(size_t(y) * A4_300DPI_LONG + size_t(x)) * 3];
        return c[0] == 255 && c[1] == 255 && c[2] == 255;
    };
    auto rowHasColour = [&](int y) {
        for (int x = 0; x < A4_300DPI_LONG; ++x)
            if (!white(x, y)) return true;
        return false;
    };
    EXPECT_FALSE(rowHasColour(0));
    EXPECT_FALSE(rowHasColour(A4_300DPI_SHORT - 1));
    const int pageHeight =
        int(PAGE_HEIGHT * float(A4_300DPI_LONG - 2 * A4_300DPI_MARGIN) / PAGE_WIDTH);
    const int top = (A4_300DPI_SHORT - pageHeight) / 2;
    EXPECT_TRUE(rowHasColour(top + 2));
    EXPECT_FALSE(rowHasColour(top - 2));
    for (int x : {A4_300DPI_MARGIN - 2, A4_300DPI_LONG - A4_300DPI_MARGIN + 1})
        EXPECT_TRUE(white(x, A4_300DPI_SHORT / 2)) << x;
    EXPECT_FALSE(white(A4_300DPI_MARGIN + 2, A4_300DPI_SHORT / 2));
}

TEST(CrispPage, TheBooksPagesAreDrawnFromTheirOwnOutlinesSmoothAndInTheirColours) {
    ASSERT_EQ(BookDrawings().size(), 6u) << "the generator's page-outlines.inc";
    for (const char* name : {"ALLOSAUR.PG2", "CERATOSA.PG2", "COMPSOGN.PG2", "PROTOCER.PG2",
                             "ZEPHYROS.PG2", "BUY_ME2.PG2"}) {
        LoadedPage page;
        ASSERT_EQ(LoadPageFile(AssetPath(std::string("pages/") + name), page), "") << name;
        // Every page as printed for crayons; one coloured, and one turned into an own page.
        struct Case {
            const char* what;
            PAGE_COLOURS colours;
        };
        std::vector<Case> cases = {{"pristine", PAGE_COLOURS::BLANK}};
        if (name == std::string("ALLOSAUR.PG2"))
            cases.push_back({"coloured", PAGE_COLOURS::COLOURED});
        if (name == std::string("PROTOCER.PG2"))
            cases.push_back({"own (the drawing mirrored)", PAGE_COLOURS::COLOURED});
        for (const Case& c : cases) {
            if (c.colours == PAGE_COLOURS::COLOURED) ColourEveryRegion(page);
            if (std::string(c.what).rfind("own", 0) == 0)
                for (int row = 0; row < PAGE_HEIGHT; ++row)
                    std::reverse(&page.pixels[size_t(row) * PAGE_WIDTH],
                                 &page.pixels[size_t(row + 1) * PAGE_WIDTH]);
            const PageOutlines outlines = OutlinesOfPage(page, BookDrawings());
            const PageOutlines traced = TracedPageOutlines(page);
            EXPECT_EQ(outlines.loops.size() == traced.loops.size() &&
                          outlines.loops[0].size() == traced.loops[0].size(),
                      std::string(c.what).rfind("own", 0) == 0)
                << name << " " << c.what << ": the book's outlines for the book's drawing";
            const CrispPicture p = DrawCrispPage(page, outlines, PAGE_WIDTH * SCALE,
                                                 PAGE_HEIGHT * SCALE, 0, c.colours);
            const Figures f = Measure(page, p, SCALE, c.colours);
            EXPECT_LE(f.roughness, 0.08) << name << " " << c.what;
            EXPECT_GE(f.overlap, 0.75) << name << " " << c.what;
            EXPECT_GE(f.colours, 0.98) << name << " " << c.what;
        }
    }
}

TEST(CrispPage, OutlinesKeepThroughTheirFileAndADamagedFileGivesNone) {
    PageOutlines outlines;
    outlines.loops = {{{1.5f, 2.0f}, {659.9375f, 0.0f}, {0.0f, 459.5f}}, {{3, 4}, {5, 6}, {7, 8}}};
    const std::vector<uint8_t> bytes = BookOutlinesBytes({{0x0123456789abcdefull, outlines}});
    const std::vector<BOOK_DRAWING> back = ReadBookOutlines(bytes.data(), bytes.size());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].key, 0x0123456789abcdefull);
    ASSERT_EQ(back[0].outlines.loops.size(), 2u);
    EXPECT_EQ(back[0].outlines.loops[0][1].x, 659.9375f);
    EXPECT_EQ(back[0].outlines.loops[0][2].y, 459.5f);
    for (size_t cut : {size_t(0), size_t(3), size_t(20), bytes.size() - 1})
        EXPECT_TRUE(ReadBookOutlines(bytes.data(), cut).empty()) << cut;
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_TRUE(ReadBookOutlines(longer.data(), longer.size()).empty());
}
