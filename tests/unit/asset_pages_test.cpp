// The six pristine page files: their format, and that their outlines close regions a child can
// fill: neither too few nor too many, none too small to hit, none that floods half the page, and
// the points the drawings mark as different regions (sky and ground, body and eye) kept apart.
// Small hands aim badly, so a region also needs a square of paper a wobbling pointer stays in,
// and an outline as thick on a slant as across; and where outlines meet they stay lines, not
// pools of ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "../../tools/assetgen/PageArt.h"
#include "making/PageRegions.h"
#include "asset_files.h"
#include "page_squares.h"
#include "pages/PageFormat.h"

#ifdef PIGMENTIA_SVG
#include <filesystem>

#include "making/PageFiles.h"
#include "PageTool.h"
#include "Svg.h"
#include "temp_folder.h"
#endif

namespace {

struct Probe {
    std::string name;
    int x, y;
    std::string of; // for a part: the probe whose region it belongs to
};

std::string ReadDrawing(const std::string& drawing) {
    std::ifstream file(std::string(PIGMENTIA_SOURCE_DIR) + "/art/pages/" + drawing);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The drawings mark their probe points as hidden circles: class "probe", an id and a centre.
std::vector<Probe> ReadProbes(const std::string& drawing) {
    const std::string source = ReadDrawing(drawing);
    std::regex probe(R"re(class="probe" id="([^"]+)" cx="(\d+)" cy="(\d+)")re");
    std::vector<Probe> probes;
    for (std::sregex_iterator it(source.begin(), source.end(), probe), end; it != end; ++it)
        probes.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), ""});
    return probes;
}

// Points of a shape drawn as one outline, marked class "part" with the probe they belong with: a
// dinosaur's head and tail lie in the region of its body.
std::vector<Probe> ReadParts(const std::string& drawing) {
    const std::string source = ReadDrawing(drawing);
    std::regex part(R"re(class="part" id="([^"]+)" data-of="([^"]+)" cx="(\d+)" cy="(\d+)")re");
    std::vector<Probe> parts;
    for (std::sregex_iterator it(source.begin(), source.end(), part), end; it != end; ++it)
        parts.push_back({(*it)[1], std::stoi((*it)[3]), std::stoi((*it)[4]), (*it)[2]});
    return parts;
}

PaperMask PaperOfPristine(const BitmapFile& bmp) {
    PaperMask paper(size_t(PAGE_WIDTH * PAGE_HEIGHT));
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x) {
            size_t row = 62 + size_t(PAGE_HEIGHT - 1 - y) * 84;
            paper[size_t(y * PAGE_WIDTH + x)] = (bmp.bytes[row + size_t(x / 8)] >> (7 - x % 8)) & 1;
        }
    return paper;
}

TEST(AssetPages, PristinePageFormat) {
    for (const PageArt& page : kPages) {
        std::vector<uint8_t> b = ReadBytes(AssetPath(std::string("pages/") + page.file));
        ASSERT_EQ(b.size(), 62u + 84u * 460u) << page.file;
        EXPECT_EQ(b[0], 'P') << page.file;
        EXPECT_EQ(b[1], '2') << page.file;
        EXPECT_EQ(Le32(b, 2), b.size()) << page.file;
        EXPECT_EQ(Le16(b, 6), 0u) << page.file << ": a pristine page is not blank";
        EXPECT_EQ(Le32(b, 10), 62u) << page.file;
        EXPECT_EQ(Le32(b, 14), 40u) << page.file;
        EXPECT_EQ(Le32(b, 18), 660u) << page.file;
        EXPECT_EQ(Le32(b, 22), 460u) << page.file;
        EXPECT_EQ(Le16(b, 26), 1u) << page.file;
        EXPECT_EQ(Le16(b, 28), 1u) << page.file;
        EXPECT_EQ(Le32(b, 30), 0u) << page.file;
        EXPECT_EQ(Le32(b, 54) & 0xffffff, 0u) << page.file << ": entry 0 is the black outline";
        EXPECT_EQ(Le32(b, 58) & 0xffffff, 0xffffffu) << page.file << ": entry 1 is paper";
    }
}

TEST(AssetPages, RegionsAreClosedAndFillable) {
    for (const PageArt& page : kPages) {
        BitmapFile bmp(AssetPath(std::string("pages/") + page.file));
        ASSERT_EQ(bmp.width, PAGE_WIDTH) << page.file;
        ASSERT_EQ(bmp.height, PAGE_HEIGHT) << page.file;
        PageRegions regions = FindRegions(PaperOfPristine(bmp));
        EXPECT_GE(regions.sizes.size(), 40u) << page.file;
        EXPECT_LE(regions.sizes.size(), 150u) << page.file;
        EXPECT_GE(*std::min_element(regions.sizes.begin(), regions.sizes.end()), 150) << page.file;
        EXPECT_LE(*std::max_element(regions.sizes.begin(), regions.sizes.end()),
                  PAGE_WIDTH * PAGE_HEIGHT / 2)
            << page.file;

        std::vector<Probe> probes = ReadProbes(page.drawing);
        EXPECT_GE(probes.size(), 4u) << page.drawing << " marks too few points";
        std::vector<std::pair<int, std::string>> seen;
        for (const Probe& p : probes) {
            int label = regions.label[size_t(p.y * PAGE_WIDTH + p.x)];
            EXPECT_GE(label, 0) << page.file << ": " << p.name << " lies on an outline";
            for (auto& [other, name] : seen)
                EXPECT_TRUE(label < 0 || label != other)
                    << page.file << ": " << p.name << " and " << name << " are one region";
            seen.push_back({label, p.name});
        }
        for (const Probe& part : ReadParts(page.drawing)) {
            const auto whole = std::find_if(probes.begin(), probes.end(),
                                            [&](const Probe& p) { return p.name == part.of; });
            ASSERT_NE(whole, probes.end()) << page.drawing << ": no point " << part.of;
            EXPECT_EQ(regions.label[size_t(part.y * PAGE_WIDTH + part.x)],
                      regions.label[size_t(whole->y * PAGE_WIDTH + whole->x)])
                << page.file << ": " << part.name << " is cut off from " << part.of;
        }
    }
}

// Per page: every region holds an 11x11 square of paper (the eye of a letter and a dinosaur's
// eye too), and the median region a 17x17 square. The figures are printed, so that whoever
// redraws a page sees where it stands.
TEST(AssetPages, RegionsHoldASquareASmallHandCanHit) {
    constexpr int kHittable = 11, kMedian = 17, kAllowedMisses = 0;
    for (const PageArt& page : kPages) {
        const PaperMask paper =
            PaperOfPristine(BitmapFile(AssetPath(std::string("pages/") + page.file)));
        const PageRegions regions = FindRegions(paper);
        const std::vector<RegionSquare> squares = LargestSquares(paper, regions);
        std::vector<int> sides;
        std::ostringstream misses;
        int missed = 0;
        for (const RegionSquare& square : squares) {
            sides.push_back(square.side);
            if (square.side < kHittable) {
                ++missed;
                misses << " " << square.side << "x" << square.side << " at (" << square.x << ","
                       << square.y << ")";
            }
        }
        std::sort(sides.begin(), sides.end());
        const int median = sides[(sides.size() - 1) / 2];
        std::printf("%s: %d regions, %d without an 11x11 square, median square %dx%d\n", page.file,
                    int(squares.size()), missed, median, median);
        EXPECT_LE(missed, kAllowedMisses)
            << page.file << ": regions too narrow to hit:" << misses.str();
        EXPECT_GE(median, kMedian) << page.file;
    }
}

// Two regions are never closer than four pixels, on a slant as along a row: a diagonal outline
// is as thick as the others, and a shape that only nearly touches another is drawn clear of it.
TEST(AssetPages, OutlinesAreAsThickOnASlantAsAcross) {
    for (const PageArt& page : kPages) {
        const PageRegions regions =
            FindRegions(PaperOfPristine(BitmapFile(AssetPath(std::string("pages/") + page.file))));
        int close = 0;
        for (int y = 0; y < PAGE_HEIGHT; ++y)
            for (int x = 0; x < PAGE_WIDTH; ++x) {
                const int here = regions.label[size_t(y * PAGE_WIDTH + x)];
                for (int dy = 0; here >= 0 && dy < 4; ++dy)
                    for (int dx = -3; dx < 4; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if ((dy == 0 && dx <= 0) || dx * dx + dy * dy >= 16 || nx < 0 ||
                            nx >= PAGE_WIDTH || ny >= PAGE_HEIGHT)
                            continue;
                        const int there = regions.label[size_t(ny * PAGE_WIDTH + nx)];
                        if (there >= 0 && there != here && close++ < 3)
                            ADD_FAILURE() << page.file << ": regions only " << dx << "," << dy
                                          << " apart at (" << x << "," << y << ")";
                    }
            }
        EXPECT_EQ(close, 0) << page.file;
    }
}

// Ink that a square of 8x8 pixels fits in reads as a blot, not a line: outlines 5 pixels wide
// meeting at a wide angle leave none, strokes meeting at a sharp angle or pupils drawn too large
// do. Per page at most 500 pixels lie under such squares, pupils included; the figure and the
// worst blots are printed.
TEST(AssetPages, OutlinesMeetWithoutPoolsOfInk) {
    constexpr int kBlot = 8, kAllowedPixels = 500;
    for (const PageArt& page : kPages) {
        const PaperMask paper =
            PaperOfPristine(BitmapFile(AssetPath(std::string("pages/") + page.file)));
        // ink[y][x] counts the ink pixels above and left of (x, y).
        constexpr int W = PAGE_WIDTH + 1;
        std::vector<int> ink(size_t(W * (PAGE_HEIGHT + 1)), 0);
        for (int y = 0; y < PAGE_HEIGHT; ++y)
            for (int x = 0; x < PAGE_WIDTH; ++x)
                ink[size_t((y + 1) * W + x + 1)] =
                    (paper[size_t(y * PAGE_WIDTH + x)] ? 0 : 1) + ink[size_t(y * W + x + 1)] +
                    ink[size_t((y + 1) * W + x)] - ink[size_t(y * W + x)];
        std::vector<uint8_t> pooled(paper.size(), 0);
        std::ostringstream blots;
        for (int y = 0; y + kBlot <= PAGE_HEIGHT; ++y)
            for (int x = 0; x + kBlot <= PAGE_WIDTH; ++x) {
                const int count = ink[size_t((y + kBlot) * W + x + kBlot)] -
                                  ink[size_t(y * W + x + kBlot)] -
                                  ink[size_t((y + kBlot) * W + x)] + ink[size_t(y * W + x)];
                if (count < kBlot * kBlot) continue;
                const bool fresh = !pooled[size_t(y * PAGE_WIDTH + x)] &&
                                   !pooled[size_t(y * PAGE_WIDTH + x + kBlot - 1)];
                if (fresh && blots.tellp() < 200) blots << " (" << x << "," << y << ")";
                for (int dy = 0; dy < kBlot; ++dy)
                    for (int dx = 0; dx < kBlot; ++dx)
                        pooled[size_t((y + dy) * PAGE_WIDTH + x + dx)] = 1;
            }
        const int pixels = int(std::count(pooled.begin(), pooled.end(), 1));
        std::printf("%s: %d pixels of ink under 8x8 blots\n", page.file, pixels);
        EXPECT_LE(pixels, kAllowedPixels) << page.file << ": blots at" << blots.str();
    }
}

#ifdef PIGMENTIA_SVG
// The page tool on the book's own drawings, rendered half as large again as a page: its pages keep
// about the regions of ours, and every pair of marked points apart.
TEST(AssetPages, MadeAgainByThePageToolTheyKeepTheirRegions) {
    const std::filesystem::path folder = UniqueTempFolder("pigmentia-asset-pages-made");
    std::filesystem::create_directories(folder);
    for (const PageArt& page : kPages) {
        Canvas canvas(PAGE_WIDTH * 3 / 2, PAGE_HEIGHT * 3 / 2);
        RenderSvg(std::string(PIGMENTIA_SOURCE_DIR) + "/art/pages/" + page.drawing, canvas,
                  SvgStyle::LineArt);
        const std::string png = (folder / (std::string(page.file) + ".png")).string();
        const std::string made = (folder / page.file).string();
        canvas.savePng(png);
        std::ostringstream out, err;
        ASSERT_EQ(RunPageTool({"make", png, made}, out, err), 0) << page.file << err.str();

        LoadedPage loaded;
        ASSERT_EQ(LoadPageFile(made, loaded), "") << page.file;
        const PageRegions regions = FindRegions(PaperOf(loaded.pixels));
        const size_t ours =
            FindRegions(PaperOfPristine(BitmapFile(AssetPath(std::string("pages/") + page.file))))
                .sizes.size();
        EXPECT_LE(regions.sizes.size(), ours + 4) << page.file << ": " << out.str();
        EXPECT_GE(regions.sizes.size() + 4, ours) << page.file << ": " << out.str();

        // Scaled by two thirds, a marked point may land on an outline: its region is then the
        // nearest one.
        const std::vector<Probe> probes = ReadProbes(page.drawing);
        std::vector<int> labels;
        for (const Probe& p : probes) {
            int a = -1;
            for (int r = 0; a < 0 && r < 4; ++r)
                for (int dy = -r; a < 0 && dy <= r; ++dy)
                    for (int dx = -r; a < 0 && dx <= r; ++dx)
                        a = regions.label[size_t((p.y + dy) * PAGE_WIDTH + p.x + dx)];
            EXPECT_GE(a, 0) << page.file << ": " << p.name;
            for (size_t j = 0; j < labels.size(); ++j)
                EXPECT_TRUE(a < 0 || a != labels[j])
                    << page.file << ": " << p.name << " and " << probes[j].name;
            labels.push_back(a);
        }
    }
    std::filesystem::remove_all(folder);
}

// The generator inks a region too small to hit; the drawings leave it nothing bigger than a speck
// to ink, since a bigger pocket shows on the page as a black smudge.
TEST(AssetPages, OutlinesLeaveNoPocketBiggerThanASpeck) {
    constexpr int kSpeck = 20, kSmallestRegion = 150;
    for (const PageArt& page : kPages) {
        Canvas canvas(PAGE_WIDTH, PAGE_HEIGHT);
        RenderSvg(std::string(PIGMENTIA_SOURCE_DIR) + "/art/pages/" + page.drawing, canvas,
                  SvgStyle::LineArt);
        const PageRegions drawn = FindRegions(LineArtPaper(canvas));
        for (size_t r = 0; r < drawn.sizes.size(); ++r) {
            const int first = int(std::find(drawn.label.begin(), drawn.label.end(), int(r)) -
                                  drawn.label.begin());
            EXPECT_TRUE(drawn.sizes[r] <= kSpeck || drawn.sizes[r] >= kSmallestRegion)
                << page.drawing << ": a pocket of " << drawn.sizes[r] << " px at ("
                << first % PAGE_WIDTH << "," << first / PAGE_WIDTH << ")";
        }
    }
}
#endif

} // namespace
