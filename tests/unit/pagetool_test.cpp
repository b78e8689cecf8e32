// The page tool as a parent runs it: drawings made up here turned into pages (gaps closed, thin
// outlines thickened, specks inked, any kind of picture giving the same page), pages shown as
// pictures and reset, coloured pages kept before they are replaced and restored, and every refusal
// with its one line and nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "making/DetailMerge.h"
#include "making/InputPicture.h"
#include "making/PageFiles.h"
#include "making/PagePicture.h"
#include "making/PageRegions.h"
#include "PageTool.h"
#include "page_file_cases.h"
#include "pages/KeptPages.h"
#include "pages/PageMessages.h"
#include "pages/ReplacementFile.h"
#include "temp_folder.h"
#include "version.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome Pagetool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunPageTool(args, out, err);
    return {status, out.str(), err.str()};
}

// A grey drawing, 0 ink and 255 paper, top row first.
struct Drawing {
    int width, height;
    std::vector<uint8_t> grey;

    Drawing(int w, int h) : width(w), height(h), grey(size_t(w * h), 255) {}
    void Fill(int x0, int y0, int x1, int y1, uint8_t v = 0) { // [x0, x1) x [y0, y1)
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x)
                grey[size_t(y * width + x)] = v;
    }
    void Box(int x0, int y0, int x1, int y1, int t) {
        Fill(x0, y0, x1, y0 + t), Fill(x0, y1 - t, x1, y1);
        Fill(x0, y0, x0 + t, y1), Fill(x1 - t, y0, x1, y1);
    }
    bool Ink(int x, int y) const { return grey[size_t(y * width + x)] < 128; }
};

// The drawing as a PNG of 1 (grey), 2 (grey, transparent paper), 3 (colour) or 4 (colour,
// transparent paper) channels, ink and paper in these colours.
std::vector<uint8_t> Png(const Drawing& d, int channels, const uint8_t ink[4],
                         const uint8_t paper[4]) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            pixels.insert(pixels.end(), d.Ink(x, y) ? ink : paper,
                          (d.Ink(x, y) ? ink : paper) + channels);
    return PngBytes(d.width, d.height, channels, pixels.data());
}

std::vector<uint8_t> GreyPng(const Drawing& d) {
    const uint8_t ink[4] = {0}, paper[4] = {255};
    return Png(d, 1, ink, paper);
}

// A bitmap of 8 bits per pixel whose colour table holds the two colours at unusual places.
std::vector<uint8_t> PalettedBmp(const Drawing& d) {
    const uint32_t stride = uint32_t(d.width + 3) / 4 * 4, offBits = 14 + 40 + 256 * 4;
    std::vector<uint8_t> file(offBits + stride * uint32_t(d.height), 0);
    file[0] = 'B', file[1] = 'M';
    Put<uint32_t>(file, 2, uint32_t(file.size()));
    Put<uint32_t>(file, 10, offBits);
    Put<uint32_t>(file, 14, 40);
    Put<int32_t>(file, 18, d.width);
    Put<int32_t>(file, 22, d.height);
    Put<uint16_t>(file, 26, 1);
    Put<uint16_t>(file, 28, 8);
    Put<uint32_t>(file, 46, 256);
    Put<uint32_t>(file, 54 + 4 * 17, 0x00203060);  // ink: dark blue-grey
    Put<uint32_t>(file, 54 + 4 * 200, 0x00f0f8e0); // paper: pale green
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            file[offBits + uint32_t(d.height - 1 - y) * stride + uint32_t(x)] =
                d.Ink(x, y) ? 17 : 200;
    return file;
}

// A GIF of the drawing, ink colour 0 and paper 1 in a 256-colour table. Its LZW codes are all
// literals, 9 bits each, the table cleared before it would need wider codes.
std::vector<uint8_t> Gif(const Drawing& d) {
    std::vector<uint8_t> file = {'G', 'I', 'F', '8', '9', 'a'};
    auto put16 = [&](int v) { file.push_back(uint8_t(v)), file.push_back(uint8_t(v >> 8)); };
    put16(d.width), put16(d.height);
    file.insert(file.end(), {0xF7, 0, 0}); // a global table of 256 colours
    std::vector<uint8_t> table(768, 0);
    table[3] = table[4] = table[5] = 255;
    file.insert(file.end(), table.begin(), table.end());
    file.push_back(',');
    put16(0), put16(0), put16(d.width), put16(d.height);
    file.insert(file.end(), {0, 8}); // no local table; LZW minimum code size 8

    std::vector<uint8_t> codes;
    uint32_t bits = 0;
    int nBits = 0;
    auto code = [&](uint32_t c) {
        bits |= c << nBits, nBits += 9;
        for (; nBits >= 8; nBits -= 8, bits >>= 8)
            codes.push_back(uint8_t(bits));
    };
    for (int i = 0; i < d.width * d.height; ++i) {
        if (i % 250 == 0) code(256);
        code(d.Ink(i % d.width, i / d.width) ? 0 : 1);
    }
    code(257);
    if (nBits) codes.push_back(uint8_t(bits));
    for (size_t at = 0; at < codes.size(); at += 255) {
        const size_t n = std::min<size_t>(255, codes.size() - at);
        file.push_back(uint8_t(n));
        file.insert(file.end(), codes.begin() + long(at), codes.begin() + long(at + n));
    }
    file.insert(file.end(), {0, ';'});
    return file;
}

#ifdef PIGMENTIA_SVG
std::vector<uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

// An SVG drawing whose text would be 10^9 "lol"s once its entities were expanded.
std::string Laughs() {
    std::string svg = "<?xml version='1.0'?>\n<!DOCTYPE svg [\n<!ENTITY lol0 'lol'>\n";
    for (int i = 1; i < 10; ++i) {
        svg += "<!ENTITY lol" + std::to_string(i) + " '";
        for (int n = 0; n < 10; ++n)
            svg += "&lol" + std::to_string(i - 1) + ";";
        svg += "'>\n";
    }
    return svg + "]>\n<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'>"
                 "<text>&lol9;</text></svg>\n";
}
#endif

class PagetoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = UniqueTempFolder(std::string("pigmentia-pagetool-") + test->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string File(const std::string& name) const { return (folder / name).string(); }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        WriteAll(folder / name, bytes);
        return File(name);
    }

    // Makes a page of the drawing; its regions, or none when make refused.
    PageRegions Make(const Drawing& d, std::vector<std::string> options = {}) {
        std::vector<std::string> args = {"make", Write("drawing.png", GreyPng(d)),
                                         File("made.PG2")};
        args.insert(args.end(), options.begin(), options.end());
        made = Pagetool(args);
        LoadedPage page;
        if (made.status != 0 || !LoadPageFile(File("made.PG2"), page).empty()) return {};
        paper = PaperOf(page.pixels);
        return FindRegions(paper);
    }

    fs::path folder;
    Outcome made;
    PaperMask paper;
};

bool Apart(const PageRegions& r, int x0, int y0, int x1, int y1) {
    const int a = r.label[size_t(y0 * PAGE_WIDTH + x0)], b = r.label[size_t(y1 * PAGE_WIDTH + x1)];
    return a >= 0 && b >= 0 && a != b;
}

TEST_F(PagetoolTest, GapsUpToTheLimitAreClosedAndWiderOpeningsStayOpen) {
    // A box split by a wall with an opening in it, and a box whose own outline is broken.
    struct Case {
        int opening, thickness;
        bool apart;
    } cases[] = {{1, 3, true}, {2, 3, true},   {3, 3, true},   {4, 3, true}, {5, 3, true},
                 {6, 3, true}, {7, 3, false},  {12, 3, false}, {1, 1, true}, {3, 1, true},
                 {6, 1, true}, {12, 1, false}, {6, 5, true}};
    for (const Case& c : cases) {
        Drawing d(PAGE_WIDTH, PAGE_HEIGHT);
        d.Box(60, 60, 600, 400, 3);
        d.Fill(330, 60, 330 + c.thickness, 400);
        d.Fill(330, 230, 330 + c.thickness, 230 + c.opening, 255);
        d.Box(420, 120, 540, 200, c.thickness);
        d.Fill(540 - c.thickness, 150, 540, 150 + c.opening, 255);
        const PageRegions r = Make(d);
        ASSERT_EQ(made.status, 0) << made.err;
        EXPECT_EQ(Apart(r, 200, 230, 460, 300), c.apart)
            << "wall " << c.thickness << " px, opening " << c.opening << " px";
        EXPECT_EQ(Apart(r, 480, 160, 570, 160), c.apart)
            << "box " << c.thickness << " px, break " << c.opening << " px";
    }
}

TEST_F(PagetoolTest, ThinOutlinesBecomeThreePixelsAndThickOnesStayAsTheyAre) {
    Drawing d(PAGE_WIDTH, PAGE_HEIGHT);
    d.Box(100, 100, 300, 300, 1);
    d.Box(360, 100, 560, 300, 6);
    d.Fill(100, 380, 560, 382); // two pixels
    ASSERT_EQ(Make(d).sizes.size(), 3u) << made.err;
    auto inkAcross = [&](int y, int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += !paper[size_t(y * PAGE_WIDTH + x)];
        return n;
    };
    EXPECT_EQ(inkAcross(200, 90, 110), 3);
    EXPECT_EQ(inkAcross(200, 350, 370), 6);
    int column = 0;
    for (int y = 370; y < 392; ++y)
        column += !paper[size_t(y * PAGE_WIDTH + 300)];
    EXPECT_GE(column, 3);
    EXPECT_LE(column, 4);
    // Every outline pixel lies in a three-by-three square of outline.
    auto ink = [&](int x, int y) {
        return x < 0 || y < 0 || x >= PAGE_WIDTH || y >= PAGE_HEIGHT ||
               !paper[size_t(y * PAGE_WIDTH + x)];
    };
    int thin = 0;
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x) {
            bool inSquare = !ink(x, y);
            for (int cy = y - 1; cy <= y + 1 && !inSquare; ++cy)
                for (int cx = x - 1; cx <= x + 1 && !inSquare; ++cx) {
                    bool full = true;
                    for (int sy = cy - 1; sy <= cy + 1; ++sy)
                        for (int sx = cx - 1; sx <= cx + 1; ++sx)
                            full = full && ink(sx, sy);
                    inSquare = full;
                }
            thin += !inSquare;
        }
    EXPECT_EQ(thin, 0);
}

TEST_F(PagetoolTest, RegionsUnderTheMinimumJoinANeighbourOrWithDetailKeepBecomeInk) {
    // A row of cells with 8x8 (64 px) and 14x14 (196 px) of paper inside, and one small cell
    // whose outline is too thick to be a line: it can only become ink.
    Drawing d(PAGE_WIDTH, PAGE_HEIGHT);
    for (int i = 0; i < 5; ++i) {
        d.Box(100 + 40 * i, 100, 100 + 40 * i + 14, 114, 3);
        d.Box(100 + 40 * i, 200, 100 + 40 * i + 20, 220, 3);
    }
    d.Box(400, 300, 420, 320, 6);
    struct Case {
        std::vector<std::string> options;
        size_t regions;
        const char* says;
        bool smallCellsGone;
    } cases[] = {
        {{}, 6, "5 details merged, 1 speck inked", true},
        {{"--detail", "merge"}, 6, "5 details merged, 1 speck inked", true},
        {{"--detail", "keep"}, 6, "0 details merged, 6 specks inked", false},
        {{"--min-region", "50", "--detail", "keep"}, 12, "0 details merged, 0 specks inked", false},
    };
    for (const Case& c : cases) {
        const PageRegions r = Make(d, c.options);
        ASSERT_EQ(made.status, 0) << made.err;
        EXPECT_EQ(r.sizes.size(), c.regions) << made.out;
        EXPECT_NE(made.out.find(c.says), std::string::npos) << made.out;
        EXPECT_GE(r.label[size_t(210 * PAGE_WIDTH + 110)], 0) << "the larger cells stay";
        EXPECT_TRUE(Apart(r, 110, 210, 50, 50));
        const int inSmall = r.label[size_t(107 * PAGE_WIDTH + 107)];
        if (c.smallCellsGone) {
            EXPECT_EQ(inSmall, r.label[size_t(50 * PAGE_WIDTH + 50)]) << "merged into the page";
        } else if (c.regions == 6) {
            EXPECT_EQ(inSmall, -1) << "inked";
        }
        EXPECT_EQ(r.label[size_t(310 * PAGE_WIDTH + 410)] < 0, c.regions == 6) << "thick cell";
    }
    EXPECT_EQ(Pagetool({"make", File("drawing.png"), File("x.PG2"), "--detail", "blur"}).status, 2);
}

// Drawings with fine detail: the page keeps their outlines and merges the cells a child cannot
// colour, with no more solid black than the drawing has; hatching that would fuse into a solid
// mass is drawn as the outline of the patch it covers, never dropped.
TEST_F(PagetoolTest, FineDetailIsMergedNeverBlackened) {
    auto withOutline = [](std::function<void(Drawing&)> inside) {
        Drawing d(PAGE_WIDTH, PAGE_HEIGHT);
        d.Box(100, 80, 560, 380, 2);
        d.Fill(100, 230, 560, 232); // two large halves: their line stays
        inside(d);
        return d;
    };
    struct Case {
        const char* what;
        Drawing drawing;
        bool dot;           // a pupil drawn as a black dot at (200,150)
        size_t regions = 3; // the two halves and the paper around; and a hatched patch
    } cases[] = {
        {"feathers: a grid of 7x7 cells in the upper half", withOutline([](Drawing& d) {
             for (int x = 110; x < 550; x += 8)
                 d.Fill(x, 82, x + 1, 230);
             for (int y = 90; y < 230; y += 8)
                 d.Fill(102, y, 558, y + 1);
         }),
         false},
        {"scales: cells of 5x4 with 2 px lines", withOutline([](Drawing& d) {
             for (int x = 108; x < 552; x += 7)
                 d.Fill(x, 82, x + 2, 230);
             for (int y = 88; y < 230; y += 6)
                 d.Fill(102, y, 558, y + 2);
         }),
         false},
        {"hatching across the upper half, 1 px strokes 3 px apart", withOutline([](Drawing& d) {
             for (int x = 104; x < 556; x += 3)
                 d.Fill(x, 82, x + 1, 230);
         }),
         false},
        {"hatching floating in the upper half, 2 px apart", withOutline([](Drawing& d) {
             for (int x = 140; x < 520; x += 2)
                 d.Fill(x, 110, x + 1, 200);
         }),
         false, 4},
        {"a pupil as a black dot beside fine hatching", withOutline([](Drawing& d) {
             d.Fill(192, 142, 208, 158);
             for (int y = 110; y < 200; y += 3)
                 d.Fill(300, y, 520, y + 1);
         }),
         true, 4},
    };
    for (const Case& c : cases) {
        PaperMask drawn(size_t(PAGE_WIDTH * PAGE_HEIGHT));
        for (int p = 0; p < PAGE_WIDTH * PAGE_HEIGHT; ++p)
            drawn[size_t(p)] = !c.drawing.Ink(p % PAGE_WIDTH, p / PAGE_WIDTH);
        const PageRegions r = Make(c.drawing);
        ASSERT_EQ(made.status, 0) << c.what << ": " << made.err;
        EXPECT_EQ(r.sizes.size(), c.regions) << c.what << ": " << made.out;
        EXPECT_TRUE(Apart(r, 50, 50, 330, 300)) << c.what << ": the outline holds";
        EXPECT_TRUE(Apart(r, 330, 300, 140, 210)) << c.what << ": the halves stay apart";
        EXPECT_TRUE(Apart(r, 50, 50, 140, 210)) << c.what;
        EXPECT_LE(BlobInkPercent(paper), BlobInkPercent(drawn) + 3) << c.what << ": " << made.out;
        if (c.dot) {
            EXPECT_EQ(r.label[size_t(150 * PAGE_WIDTH + 200)], -1) << c.what << ": the pupil";
        }
    }
}

TEST_F(PagetoolTest, ColourGreyTransparentAndPalettedPicturesGiveTheSamePage) {
    // Larger than the page, so that it is scaled down; with a broken outline and a thin line.
    Drawing d(990, 690);
    d.Box(90, 90, 900, 600, 6);
    d.Fill(450, 90, 452, 600);
    d.Fill(450, 300, 452, 309, 255);
    for (int i = 0; i < 6; ++i)
        d.Box(150 + 100 * i, 150, 200 + 100 * i, 240, 4);
    const uint8_t blue[4] = {20, 30, 120, 255}, yellow[4] = {250, 230, 120, 255};
    const uint8_t black[4] = {0, 0, 0, 255}, clear[4] = {0, 0, 0, 0};
    const uint8_t greyBlack[4] = {0, 255}, greyClear[4] = {0, 0};
    const std::vector<std::vector<uint8_t>> inputs = {GreyPng(d),
                                                      Png(d, 2, greyBlack, greyClear),
                                                      Png(d, 3, blue, yellow),
                                                      Png(d, 4, black, clear),
                                                      PalettedBmp(d),
                                                      Gif(d)};
    std::vector<std::vector<uint8_t>> pages;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const std::string in = Write("in" + std::to_string(i), inputs[i]), out = File("out.PG2");
        const Outcome run = Pagetool({"make", in, out});
        ASSERT_EQ(run.status, 0) << i << ": " << run.err;
        pages.push_back(ReadAll(out));
    }
    for (size_t i = 1; i < pages.size(); ++i)
        EXPECT_EQ(pages[i], pages[0]) << "input " << i;
    LoadedPage page;
    ASSERT_EQ(LoadPageFile(File("out.PG2"), page), "");
    const PageRegions r = FindRegions(PaperOf(page.pixels));
    EXPECT_TRUE(Apart(r, 200, 200, 400, 200)) << "the thin wall's break is closed";
    EXPECT_EQ(r.sizes.size(), 2u + 1 + 6);
}

TEST_F(PagetoolTest, PicturesThatGiveNoPageAreRefusedInOneLineAndNothingIsWritten) {
    Drawing black(200, 100), white(200, 100), chequer(PAGE_WIDTH, PAGE_HEIGHT);
    Drawing box(PAGE_WIDTH, PAGE_HEIGHT);
    black.Fill(0, 0, 200, 100);
    for (int y = 0; y < PAGE_HEIGHT; y += 20)
        for (int x = 0; x < PAGE_WIDTH; x += 20)
            chequer.Box(x, y, x + 20, y + 20, 3);
    box.Box(100, 100, 300, 300, 3);
    // Cut short, as a download that broke off leaves them: the decoders would make the rest ink.
    auto cut = [](std::vector<uint8_t> file, size_t size) { return file.resize(size), file; };
    const std::vector<uint8_t> gif = Gif(box);
    std::vector<uint8_t> noImage(gif.begin(), gif.begin() + 13 + 768), wideCodes = gif;
    noImage.push_back(';');
    wideCodes[13 + 768 + 10] = 13; // LZW minimum code size 13: codes wider than GIF has
    const std::string out = Write("out.PG2", {'k', 'e', 'p', 't'});
    struct Case {
        std::string input, says;
    } cases[] = {
        {File("nothing.png"), "cannot be opened"},
        {Write("empty.png", {}), "is empty"},
        {Write("text.png", {'h', 'e', 'l', 'l', 'o'}), "cannot be read"},
        {Write("black.png", GreyPng(black)), "has no paper"},
        {Write("white.png", GreyPng(white)), "has no outlines"},
        {Write("chequer.png", GreyPng(chequer)), "gives 759 regions; a page needs 2 to 400"},
        {Write("cut.bmp", cut(PalettedBmp(box), 440)), "cannot be read: the file ends before"},
        {Write("cut-rows.bmp", cut(PalettedBmp(box), PalettedBmp(box).size() - 1)),
         "cannot be read: the file ends before"},
        {Write("cut.gif", cut(gif, gif.size() / 2)), "cannot be read: the file ends before"},
        {Write("no-image.gif", noImage), "cannot be read: it holds no picture"},
        {Write("wide-codes.gif", wideCodes), "cannot be read: it is damaged"},
#ifdef PIGMENTIA_SVG
        {Write("cut.svg",
               Text("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'><rect")),
         "cannot be read: XML parse error"},
        {Write("laughs.svg", Text(Laughs())), "entity reference loop"},
#endif
    };
    for (const Case& c : cases) {
        const Outcome run = Pagetool({"make", c.input, out});
        EXPECT_EQ(run.status, 1) << c.input;
        EXPECT_EQ(run.err.rfind("pagetool: " + c.input + " ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err << " for " << c.input;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadAll(out), std::vector<uint8_t>({'k', 'e', 'p', 't'})) << c.input;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
              std::size(cases))
        << "out.PG2 and the pictures written (all but one), no temporary file";
    EXPECT_EQ(Pagetool({"make", File("black.png")}).status, 2);
    EXPECT_EQ(Pagetool({"make", File("white.png"), out, "--gap", "x"}).status, 2);
    EXPECT_EQ(Pagetool({"paint"}).status, 2);
}

// An output that is the input, however it is named, or a picture over a page: one line, and no
// file changes. The temporary files the tool writes are its own: files of any other name stay.
TEST_F(PagetoolTest, OutputsThatWouldReplaceTheInputOrAPageAreRefusedAndNothingIsWritten) {
    Drawing d(PAGE_WIDTH, PAGE_HEIGHT);
    d.Box(100, 100, 300, 300, 3);
    Make(d);
    const std::string picture = File("drawing.png"), page = File("made.PG2");
    const std::string other = Write("other.PG2", ReadAll(page));
    fs::create_hard_link(picture, File("linked.png"));
    fs::create_directories(folder / "sub");
    Write("made.PG2.tmp", {'m', 'i', 'n', 'e'});
    Write("shown.png.tmp", {'m', 'i', 'n', 'e'});
    auto everything = [&] {
        std::map<std::string, std::vector<uint8_t>> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadAll(entry);
        return files;
    };
    const auto before = everything();
    const std::vector<std::string> cases[] = {
        {"make", picture, picture},
        {"make", picture, File("linked.png")},
        {"make", picture, (folder / "sub" / ".." / "drawing.png").string()},
        {"show", page, page},
        {"show", page, (folder / "sub" / ".." / "made.PG2").string()},
        {"show", page, other},
        {"show", other, page, "--scale", "2"},
    };
    for (const auto& args : cases) {
        const Outcome run = Pagetool(args);
        EXPECT_EQ(run.status, 1) << args[2];
        EXPECT_EQ(run.err.rfind("pagetool: " + args[2] + " is ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(everything(), before) << args[0] << " " << args[2];
    }

    ASSERT_EQ(Pagetool({"make", picture, page}).status, 0);
    ASSERT_EQ(Pagetool({"show", page, File("shown.png")}).status, 0);
    auto after = everything();
    EXPECT_EQ(after.erase("shown.png"), 1u);
    EXPECT_EQ(after, before) << "the same page again, and no file of the tool's left";
}

TEST_F(PagetoolTest, CheckGivesTheLoadersVerdictInTheProgramsWords) {
    for (const BadPage& c : kBadPages) {
        std::vector<uint8_t> file = c.pristine ? PristinePage() : ColouredPage();
        c.damage(file);
        const Outcome run = Pagetool({"check", Write("bad.PG2", file)});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.out, PAGE_TEXT_NOT_A_PAGE "\n") << c.what;
    }
    // A coloured page whose colour table a damage zeroed is the page its pixels make.
    std::vector<uint8_t> zeroedTable = ColouredPage();
    std::fill(zeroedTable.begin() + 54, zeroedTable.begin() + 54 + 1024, 0);
    const Outcome zeroed = Pagetool({"check", Write("zeroed.PG2", zeroedTable)});
    EXPECT_EQ(zeroed.status, 0) << zeroed.out;
    EXPECT_EQ(zeroed.out.rfind("accepted\n", 0), 0u) << zeroed.out;

    const Outcome missing = Pagetool({"check", File("GONE.PG2")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "The file " + File("GONE.PG2") + " is missing.\n");

    Drawing d(PAGE_WIDTH, PAGE_HEIGHT);
    d.Box(100, 100, 300, 300, 3);
    Make(d);
    const Outcome good =
        Pagetool({"check", File("made.PG2"), "--at", "200,200", "--at", "101,200"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out, "accepted\n2 regions, smallest 37636 px, largest 86.8% of the page\n"
                        "at 200,200: region 2, 37636 px\nat 101,200: outline\n");
}

TEST_F(PagetoolTest, ShowDrawsThePageInTheColoursOfTheScreenAndResetBringsBackTheDrawing) {
    Drawing d(PAGE_WIDTH, PAGE_HEIGHT);
    d.Box(100, 100, 300, 300, 3);
    Make(d);
    const std::vector<uint8_t> pristine = ReadAll(File("made.PG2"));

    // The page coloured as the program saves it: its inside painted red (117), with a colour table
    // that says otherwise; the book shows its pages in its one palette, and so does show.
    LoadedPage page;
    ASSERT_EQ(LoadPageFile(File("made.PG2"), page), "");
    for (int y = 103; y < 297; ++y)
        for (int x = 103; x < 297; ++x)
            page.pixels[size_t((PAGE_HEIGHT - 1 - y) * PAGE_WIDTH + x)] = 117;
    page.store.bmiPage.bmiColors[117] = {10, 20, 250, 0};
    {
        REPLACEMENT_FILE coloured(File("coloured.PG2").c_str());
        ASSERT_TRUE(
            coloured.Begin() &&
            WritePageFile(coloured, page.store.bmfPage, page.store.bmiPage, page.pixels.data()) &&
            coloured.Commit());
    }
    struct Case {
        std::string page;
        int scale;
        uint8_t inside[3];
    } cases[] = {{File("made.PG2"), 1, {239, 239, 239}},
                 {File("coloured.PG2"), 1, {255, 0, 0}},
                 {File("coloured.PG2"), 2, {255, 0, 0}}};
    for (const Case& c : cases) {
        const Outcome run =
            Pagetool({"show", c.page, File("shown.png"), "--scale", std::to_string(c.scale)});
        ASSERT_EQ(run.status, 0) << run.err;
        Picture shown;
        ASSERT_FALSE(ReadPicture(File("shown.png"), shown).Refused());
        const int w = shown.width;
        EXPECT_EQ(w, PAGE_WIDTH * c.scale);
        EXPECT_EQ(shown.height, PAGE_HEIGHT * c.scale);
        // Up to twice the page each way, a picture's colours are kept whole; a grey one has none.
        auto at = [&](int x, int y) {
            if (shown.colour.empty()) return std::vector<uint8_t>(3, shown.grey[size_t(y * w + x)]);
            EXPECT_EQ(shown.colourStep, 1);
            const uint8_t* rgb = &shown.colour[3 * size_t(y * w + x)];
            return std::vector<uint8_t>(rgb, rgb + 3);
        };
        const int s = c.scale;
        EXPECT_EQ(at(200 * s, 200 * s), std::vector<uint8_t>(c.inside, c.inside + 3));
        EXPECT_EQ(at(101 * s + s - 1, 200 * s), std::vector<uint8_t>({0, 0, 0}));
        EXPECT_EQ(at(50 * s, 50 * s), std::vector<uint8_t>({239, 239, 239}));
        EXPECT_EQ(at(103 * s - 1, 200 * s), std::vector<uint8_t>({0, 0, 0}));
        EXPECT_EQ(at(103 * s, 200 * s), std::vector<uint8_t>(c.inside, c.inside + 3));
    }

    // Reset gives a page the drawing of another (a coloured one gives its outlines), or its own.
    EXPECT_EQ(Pagetool({"reset", File("again.PG2"), File("coloured.PG2")}).status, 0);
    EXPECT_EQ(ReadAll(File("again.PG2")), pristine);
    EXPECT_EQ(Pagetool({"reset", File("coloured.PG2"), File("coloured.PG2")}).status, 0);
    EXPECT_EQ(ReadAll(File("coloured.PG2")), pristine);
    const Outcome refused = Pagetool({"reset", File("again.PG2"), Write("bad.PG2", {'B', 'M'})});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "pagetool: " PAGE_TEXT_NOT_A_PAGE "\n");
    EXPECT_EQ(ReadAll(File("again.PG2")), pristine);
}

TEST_F(PagetoolTest, HelpAndVersionAnswerOnStdoutAndAWrongCommandLineGetsTheUsageOnStderr) {
    const std::string usage = "usage: pagetool make INPUT OUTPUT.PG2";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"make", "in.png", "--help"}}) {
        const Outcome run = Pagetool(args);
        EXPECT_EQ(run.status, 0) << args.back();
        EXPECT_EQ(run.out.rfind(usage, 0), 0u) << run.out;
        EXPECT_NE(run.out.find("pagetool(1)"), std::string::npos) << run.out;
        EXPECT_EQ(run.err, "");
    }
    const Outcome version = Pagetool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "pagetool (Pigmentia) " PIGMENTIA_VERSION_TEXT "\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"paint"}, {"--gap"}, {"show", File("a.PG2")}}) {
        const Outcome run = Pagetool(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(usage, 0), 0u) << run.err;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
}

TEST_F(PagetoolTest, ReplacedColouringIsKeptListedAndRestored) {
    Drawing d(PAGE_WIDTH, PAGE_HEIGHT);
    d.Box(100, 100, 300, 300, 3);
    Make(d);
    const std::vector<uint8_t> pristine = ReadAll(File("made.PG2"));
    // A coloured page the tool does not write itself; its share of colour is all but the outlines.
    const std::vector<uint8_t> first = ColouredPage();
    Write("PAGE.PG2", first);
    auto kept = [&] { return ListKept(File("PAGE.PG2")); };

    // Reset and make onto a coloured page keep it first, byte for byte; a fresh page is not kept.
    const Outcome reset = Pagetool({"reset", File("PAGE.PG2"), File("made.PG2")});
    ASSERT_EQ(reset.status, 0) << reset.err;
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(ReadAll(kept()[0].path), first);
    EXPECT_EQ(reset.out.substr(reset.out.find('\n') + 1),
              "the colouring it held is kept as " + kept()[0].path.u8string() + "\n");
    ASSERT_EQ(Pagetool({"make", File("drawing.png"), File("PAGE.PG2")}).status, 0);
    EXPECT_EQ(kept().size(), 1u);

    const Outcome listed = Pagetool({"kept", File("PAGE.PG2")});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out.substr(16), "  100% coloured  " + kept()[0].path.u8string() + "\n");
    EXPECT_EQ(Pagetool({"kept", File("made.PG2")}).out,
              "nothing kept for " + File("made.PG2") + "\n");

    // Restore brings the colouring back; the page it replaces is kept first when it holds colour.
    const Outcome restored = Pagetool({"restore", kept()[0].path.u8string(), File("PAGE.PG2")});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(ReadAll(File("PAGE.PG2")), first);
    EXPECT_EQ(kept().size(), 1u);
    std::vector<uint8_t> second = ColouredPage();
    second[PAGE_HEADER_BYTES] = 7;
    WriteAll(File("PAGE.PG2"), second);
    ASSERT_EQ(Pagetool({"restore", kept()[0].path.u8string(), File("PAGE.PG2")}).status, 0);
    EXPECT_EQ(ReadAll(File("PAGE.PG2")), first);
    ASSERT_EQ(kept().size(), 2u);
    EXPECT_EQ(ReadAll(kept()[1].path), second);

    // What cannot be kept is not replaced; what is not a page is not restored.
    fs::remove_all(folder / "Kept");
    WriteAll(folder / "Kept", {0});
    const Outcome unkept = Pagetool({"reset", File("PAGE.PG2"), File("made.PG2")});
    EXPECT_EQ(unkept.status, 1);
    EXPECT_EQ(unkept.err, "pagetool: cannot keep the colouring of " + File("PAGE.PG2") + " in " +
                              File("Kept") + "; " + File("PAGE.PG2") + " is left as it is\n");
    EXPECT_EQ(ReadAll(File("PAGE.PG2")), first);
    const Outcome notPage = Pagetool({"restore", Write("bad.PG2", {'B', 'M'}), File("made.PG2")});
    EXPECT_EQ(notPage.err, "pagetool: " PAGE_TEXT_NOT_A_PAGE "\n");
    EXPECT_EQ(ReadAll(File("made.PG2")), pristine);
}

TEST_F(PagetoolTest, ThirteenRestoresInAMinuteKeepTheTenNewestInTheirOrder) {
    // Thirteen colourings, each put back in turn: every restore keeps the one it replaces. The
    // ten newest stay, and `kept` lists them in the order they were kept, oldest first.
    auto numbered = [](int n) {
        std::vector<uint8_t> page = ColouredPage();
        page[PAGE_HEADER_BYTES] = uint8_t(n);
        return page;
    };
    WriteAll(File("PAGE.PG2"), numbered(0));
    for (int n = 1; n <= 13; ++n) {
        const std::string source = Write("colouring.PG2", numbered(n));
        ASSERT_EQ(Pagetool({"restore", source, File("PAGE.PG2")}).status, 0) << n;
    }
    const std::vector<KEPT_PAGE> kept = ListKept(File("PAGE.PG2"));
    ASSERT_EQ(kept.size(), 10u);
    std::string listing;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ReadAll(kept[size_t(i)].path), numbered(3 + i)) << i;
        listing += kept[size_t(i)].path.string() + "\n";
    }
    std::string listed;
    std::istringstream lines(Pagetool({"kept", File("PAGE.PG2")}).out);
    for (std::string line; std::getline(lines, line);)
        listed += line.substr(line.find(File("Kept"))) + "\n";
    EXPECT_EQ(listed, listing);
}

// Every file and folder under the folder, by its path there, with its bytes: what a refusal must
// leave exactly as it was.
std::map<std::string, std::vector<uint8_t>> FolderState(const fs::path& folder) {
    std::map<std::string, std::vector<uint8_t>> state;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        state[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? ReadAll(entry.path()) : std::vector<uint8_t>{'/'};
    return state;
}

TEST_F(PagetoolTest, RefusedReplacementsLeaveThePageAndKeptAsTheyWere) {
    // A coloured page with ten kept already: a change that went through would drop the oldest.
    auto numbered = [](int n) {
        std::vector<uint8_t> page = ColouredPage();
        page[PAGE_HEADER_BYTES] = uint8_t(n);
        return page;
    };
    const std::string page = Write("PAGE.PG2", numbered(0));
    for (int n = 1; n <= 10; ++n)
        KeepPage(page, numbered(n), {2026, 12, 21, 15, 30});
    const std::string kept = ListKept(page).back().path.string();
    Drawing d(PAGE_WIDTH, PAGE_HEIGHT);
    d.Box(100, 100, 300, 300, 3);
    const std::string picture = Write("drawing.png", GreyPng(d));
    fs::create_directory(folder / "FOLDER.PG2");
    fs::create_hard_link(page, folder / "LINKED.PG2");
    std::error_code noLinks; // Windows lets only some users make symbolic links
    fs::create_symlink("PAGE.PG2", folder / "SYMLINK.PG2", noLinks);
    const std::string itself = "pagetool: " + page + " is ";
    const struct Case {
        std::vector<std::string> args;
        std::string said; // the one line on stderr; "" for any one line
    } cases[] = {
        // A page restored onto itself, however it is named.
        {{"restore", page, page}, itself + page + " itself: it holds that colouring already\n"},
        {{"restore", File("LINKED.PG2"), page},
         itself + File("LINKED.PG2") + " itself: it holds that colouring already\n"},
        {{"restore", File("SYMLINK.PG2"), page},
         itself + File("SYMLINK.PG2") + " itself: it holds that colouring already\n"},
        {{"restore", (folder / "." / "PAGE.PG2").string(), page},
         itself + (folder / "." / "PAGE.PG2").string() +
             " itself: it holds that colouring already\n"},
        // A page that is a folder: nothing to write over, nothing to keep.
        {{"make", picture, File("FOLDER.PG2")},
         "pagetool: cannot write " + File("FOLDER.PG2") + "\n"},
        {{"reset", File("FOLDER.PG2"), page},
         "pagetool: cannot write " + File("FOLDER.PG2") + "\n"},
        {{"restore", kept, File("FOLDER.PG2")},
         "pagetool: cannot write " + File("FOLDER.PG2") + "\n"},
        // A folder to read a page from (what the system says of it differs: any one line).
        {{"reset", page, File("FOLDER.PG2")}, ""},
        {{"restore", File("FOLDER.PG2"), page}, ""},
    };
    const auto before = FolderState(folder);
    for (const Case& c : cases) {
        if (noLinks && c.args[1] == File("SYMLINK.PG2")) continue;
        const Outcome run = Pagetool(c.args);
        EXPECT_EQ(run.status, 1) << c.args[1];
        EXPECT_EQ(run.out, "") << c.args[1];
        if (c.said.empty()) {
            EXPECT_EQ(run.err.rfind("pagetool: ", 0), 0u) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        } else {
            EXPECT_EQ(run.err, c.said) << c.args[1];
        }
        EXPECT_EQ(FolderState(folder), before) << c.args[0] << " " << c.args[1];
    }
    // A page that may not be written (read-only) is refused before anything is kept.
    fs::permissions(page, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto readOnly = FolderState(folder);
    const Outcome refused = Pagetool({"restore", kept, page});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "pagetool: cannot write " + page + "\n");
    EXPECT_EQ(FolderState(folder), readOnly);
    fs::permissions(page, fs::perms::owner_write, fs::perm_options::add);
}

} // namespace
