// The pictures families try, made up here, each made into the page it should give: a coloured
// cartoon outlined from its colours, solid letters and filled shapes drawn as their outlines,
// strokes drawn too close together joined rather than lost, faint grey outlines kept, a photo of
// a drawing on a darker table cropped to its sheet and straightened, with no table in ink, a
// figure cropped tight or cut off by the edges with the paper round it one region, lines meeting
// at a shallow angle kept apart, and a scene whose horizon, rainbow and road run into the
// picture's edges kept in its parts; no picture but the close strokes is said to have strokes
// joined.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "making/DetailMerge.h"
#include "making/PageFiles.h"
#include "making/PagePicture.h"
#include "making/PageRegions.h"
#include "PageTool.h"
#include "pages/PageFormat.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A colour picture being drawn: shapes painted in with three by three samples a pixel, so that
// their edges are blended as a drawing program's are.
struct Canvas {
    int width, height;
    std::vector<float> rgb;
    Canvas(int w, int h, float r = 1, float g = 1, float b = 1)
        : width(w), height(h), rgb(size_t(w) * size_t(h) * 3) {
        for (size_t i = 0; i < rgb.size(); i += 3)
            rgb[i] = r, rgb[i + 1] = g, rgb[i + 2] = b;
    }
    void Paint(const struct Shape& shape, float r, float g, float b);
    std::vector<uint8_t> Png() const {
        std::vector<uint8_t> bytes(rgb.size());
        for (size_t i = 0; i < rgb.size(); ++i)
            bytes[i] = uint8_t(std::lround(std::clamp(rgb[i], 0.0f, 1.0f) * 255));
        return PngBytes(width, height, 3, bytes.data());
    }
};

// A shape: where it is, within the box [x0, x1) x [y0, y1).
struct Shape {
    std::function<bool(double, double)> inside;
    double x0, y0, x1, y1;
    bool operator()(double x, double y) const { return inside(x, y); }
};

void Canvas::Paint(const Shape& shape, float r, float g, float b) {
    for (int y = std::max(0, int(shape.y0)); y < std::min(height, int(shape.y1) + 1); ++y)
        for (int x = std::max(0, int(shape.x0)); x < std::min(width, int(shape.x1) + 1); ++x) {
            int n = 0;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    n += shape(x + (i + 0.5) / 3, y + (j + 0.5) / 3);
            float* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            const float a = float(n) / 9;
            p[0] += a * (r - p[0]), p[1] += a * (g - p[1]), p[2] += a * (b - p[2]);
        }
}

Shape Disc(double cx, double cy, double r) {
    return {[=](double x, double y) { return std::hypot(x - cx, y - cy) <= r; }, cx - r, cy - r,
            cx + r, cy + r};
}
Shape Ring(double cx, double cy, double r, double t) {
    return {[=](double x, double y) {
                const double d = std::hypot(x - cx, y - cy);
                return d <= r && d >= r - t;
            },
            cx - r, cy - r, cx + r, cy + r};
}
Shape Box(double x0, double y0, double x1, double y1) {
    return {[=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, x0, y0, x1,
            y1};
}
Shape Line(double ax, double ay, double bx, double by, double t) {
    return {[=](double x, double y) {
                const double dx = bx - ax, dy = by - ay;
                const double u =
                    std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                return std::hypot(x - ax - u * dx, y - ay - u * dy) <= t / 2;
            },
            std::min(ax, bx) - t, std::min(ay, by) - t, std::max(ax, bx) + t, std::max(ay, by) + t};
}
Shape Triangle(double ax, double ay, double bx, double by, double cx, double cy) {
    return {[=](double x, double y) {
                auto side = [&](double px, double py, double qx, double qy) {
                    return (qx - px) * (y - py) - (qy - py) * (x - px) >= 0;
                };
                const bool s1 = side(ax, ay, bx, by), s2 = side(bx, by, cx, cy);
                return s1 == s2 && s2 == side(cx, cy, ax, ay);
            },
            std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}),
            std::max({ay, by, cy})};
}

Canvas Cartoon() { // flat colours with no outlines but around the wall
    Canvas c(900, 640, 0.62f, 0.80f, 0.96f);
    c.Paint(Box(0, 470, 900, 640), 0.35f, 0.72f, 0.30f);
    c.Paint(Disc(760, 110, 60), 1.0f, 0.85f, 0.15f);
    c.Paint(Box(250, 280, 520, 470), 0.98f, 0.90f, 0.55f);
    c.Paint(Triangle(230, 285, 540, 285, 385, 150), 0.80f, 0.15f, 0.12f);
    c.Paint(Box(350, 360, 410, 470), 0.50f, 0.28f, 0.12f);
    c.Paint(Disc(662, 300, 55), 0.15f, 0.55f, 0.20f);
    c.Paint({[](double x, double y) { return !(x >= 253 && x < 517 && y >= 283 && y < 467); }, 247,
             277, 522, 472},
            0, 0, 0);
    return c;
}

Canvas Letter() { // a solid black H, as on an alphabet card
    Canvas c(600, 600);
    c.Paint(Box(120, 100, 200, 500), 0, 0, 0);
    c.Paint(Box(400, 100, 480, 500), 0, 0, 0);
    c.Paint(Box(200, 260, 400, 340), 0, 0, 0);
    return c;
}

Canvas Shapes() { // a filled diamond, a thick ring, and a face whose pupils are small dots
    Canvas c(1000, 700);
    c.Paint(Triangle(180, 100, 330, 300, 30, 300), 0.1f, 0.1f, 0.1f);
    c.Paint(Triangle(180, 500, 30, 300, 330, 300), 0.1f, 0.1f, 0.1f);
    c.Paint(Ring(800, 250, 150, 60), 0, 0, 0);
    c.Paint(Ring(500, 540, 120, 5), 0, 0, 0);
    c.Paint(Disc(460, 510, 9), 0, 0, 0);
    c.Paint(Disc(540, 510, 9), 0, 0, 0);
    return c;
}

Canvas CloseStrokes() { // a body on legs each drawn as two strokes 6 px apart, and a double ring
    Canvas c(1200, 840);
    c.Paint(Ring(500, 280, 150, 5), 0, 0, 0);
    for (double x : {450.0, 550.0}) {
        c.Paint(Line(x - 5, 428, x - 5, 760, 4), 0, 0, 0);
        c.Paint(Line(x + 5, 428, x + 5, 760, 4), 0, 0, 0);
    }
    c.Paint(Ring(950, 200, 90, 5), 0, 0, 0);
    c.Paint(Ring(950, 200, 100, 5), 0, 0, 0);
    return c;
}

Canvas Faint() { // a face in light grey lines, nothing darker
    Canvas c(800, 560);
    const float g = 0.70f;
    c.Paint(Ring(400, 280, 200, 4), g, g, g);
    c.Paint(Ring(330, 230, 40, 4), g, g, g);
    c.Paint(Ring(470, 230, 40, 4), g, g, g);
    return c;
}

Canvas Figure() { // cropped to its ink: the top of the head and the soles touch the edges
    Canvas c(500, 640);
    c.Paint(Ring(250, 120, 120, 6), 0, 0, 0);
    c.Paint(Ring(205, 100, 16, 5), 0, 0, 0);
    c.Paint(Ring(295, 100, 16, 5), 0, 0, 0);
    for (const Shape& side : {Box(150, 236, 350, 242), Box(150, 454, 350, 460),
                              Box(150, 236, 156, 460), Box(344, 236, 350, 460)})
        c.Paint(side, 0, 0, 0); // the body
    c.Paint(Line(150, 260, 30, 400, 6), 0, 0, 0);
    c.Paint(Line(350, 260, 470, 400, 6), 0, 0, 0);
    c.Paint(Line(200, 457, 200, 585, 6), 0, 0, 0);
    c.Paint(Line(300, 457, 300, 585, 6), 0, 0, 0);
    for (const double x : {185.0, 315.0}) // the shoes, their soles on the bottom edge
        c.Paint({[x](double px, double py) {
                     const double d = std::hypot((px - x) / 45, (py - 610) / 30);
                     return d <= 1 && d >= 0.8;
                 },
                 x - 45, 580, x + 45, 640},
                0, 0, 0);
    return c;
}

Canvas CutOff() { // cropped tighter: the edges cut off the top of the head and the legs
    Canvas c(500, 640);
    c.Paint(Ring(250, 118, 124, 6), 0, 0, 0);
    c.Paint(Line(200, 240, 200, 640, 6), 0, 0, 0);
    c.Paint(Line(300, 240, 300, 640, 6), 0, 0, 0);
    c.Paint(Line(200, 300, 40, 420, 6), 0, 0, 0);
    c.Paint(Line(300, 300, 460, 420, 6), 0, 0, 0);
    return c;
}

Canvas Kite() { // a long thin diamond: at its tips, lines meet 6 degrees apart
    Canvas c(900, 640);
    const double at[4][2] = {{100, 320}, {450, 302}, {800, 320}, {450, 338}};
    for (int i = 0; i < 4; ++i)
        c.Paint(Line(at[i][0], at[i][1], at[(i + 1) % 4][0], at[(i + 1) % 4][1], 6), 0, 0, 0);
    return c;
}

// A horizon from edge to edge, a rainbow of one band cut off by the left edge, a road to the
// bottom.
Canvas Scene() {
    Canvas c(900, 630);
    c.Paint(Line(0, 330, 900, 300, 6), 0, 0, 0);
    for (const double r : {200.0, 160.0})
        c.Paint({[r](double x, double y) { return y < 329 && Ring(60, 330, r, 6)(x, y); }, 0,
                 330 - r, 60 + r, 330},
                0, 0, 0);
    c.Paint(Line(420, 318, 300, 630, 6), 0, 0, 0);
    c.Paint(Line(480, 316, 600, 630, 6), 0, 0, 0);
    c.Paint(Ring(760, 120, 60, 6), 0, 0, 0);
    return c;
}

// The corners of the sheet in the photo, clockwise from the top left: tilted, a little skewed.
constexpr double SHEET[4][2] = {{280, 170}, {1340, 250}, {1280, 1060}, {225, 990}};

Canvas Photo() { // a drawing on a sheet lying on a wooden table, a shadow over one side
    Canvas c(1600, 1200);
    std::mt19937 rng(3);
    std::normal_distribution<float> noise(0, 0.02f);
    auto inSheet = [](double x, double y) {
        for (int i = 0; i < 4; ++i) {
            const double* a = SHEET[i];
            const double* b = SHEET[(i + 1) % 4];
            if ((b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]) < 0) return false;
        }
        return true;
    };
    // On the sheet (u, v from 0 to 1 across and down), a house and a sun in pencil.
    const Shape drawing[] = {
        Line(0.25, 0.45, 0.55, 0.45, 0.006), Line(0.25, 0.85, 0.55, 0.85, 0.006),
        Line(0.25, 0.45, 0.25, 0.85, 0.006), Line(0.55, 0.45, 0.55, 0.85, 0.006),
        Line(0.25, 0.45, 0.40, 0.20, 0.006), Line(0.40, 0.20, 0.55, 0.45, 0.006),
        Ring(0.78, 0.30, 0.11, 0.006)};
    auto onSheet = [&](double u, double v) {
        return std::any_of(std::begin(drawing), std::end(drawing),
                           [&](const Shape& s) { return s(u, v); });
    };
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float r = 0.42f, g = 0.28f, b = 0.16f; // wood, with its grain
            const float grain =
                0.05f * std::sin(float(y) / 23.0f + std::sin(float(x) / 300.0f) * 3);
            r += grain, g += grain, b += grain;
            if (inSheet(x + 0.5, y + 0.5)) {
                // Where the pixel lies on the sheet: the bilinear map's inverse, near enough for
                // a drawing by hand.
                double u = 0.5, v = 0.5;
                for (int i = 0; i < 20; ++i) {
                    const double px = (1 - u) * (1 - v) * SHEET[0][0] + u * (1 - v) * SHEET[1][0] +
                                      u * v * SHEET[2][0] + (1 - u) * v * SHEET[3][0];
                    const double py = (1 - u) * (1 - v) * SHEET[0][1] + u * (1 - v) * SHEET[1][1] +
                                      u * v * SHEET[2][1] + (1 - u) * v * SHEET[3][1];
                    u += (x + 0.5 - px) / 1080, v += (y + 0.5 - py) / 830;
                }
                const bool ink = onSheet(u, v);
                r = ink ? 0.25f : 0.93f, g = ink ? 0.25f : 0.92f, b = ink ? 0.28f : 0.88f;
            }
            const float shadow =
                1.0f - 0.30f * std::clamp(float((600 - x) + (y - 600)) / 500.0f, 0.0f, 1.0f);
            const float n = noise(rng);
            float* p = &c.rgb[(size_t(y) * size_t(c.width) + size_t(x)) * 3];
            p[0] = r * shadow + n, p[1] = g * shadow + n, p[2] = b * shadow + n;
        }
    return c;
}

// Where a point (x, y) of a w x h picture lands on the page it is fitted to.
int At(double x, double y, int w, int h) {
    const double scale = std::min(double(PAGE_WIDTH) / w, double(PAGE_HEIGHT) / h);
    const int left = (PAGE_WIDTH - int(std::lround(w * scale))) / 2;
    const int top = (PAGE_HEIGHT - int(std::lround(h * scale))) / 2;
    return int(y * scale + top) * PAGE_WIDTH + int(x * scale + left);
}

struct PICTURE_CASE {
    const char* what;
    std::function<Canvas()> draw;
    const char* says;                                // a line of what make prints
    std::vector<std::pair<double, double>> parts;    // picture points, each in a region of its own
    std::vector<std::pair<double, double>> ink;      // picture points that are outline on the page
    double mostInk;                                  // the page's ink, at most, in percent
    std::vector<std::pair<double, double>> one = {}; // picture points all in one region
};

TEST(PagetoolPictures, EachKindOfPictureGivesThePageItShould) {
    const fs::path folder = UniqueTempFolder("pigmentia-pagetool-pictures");
    fs::create_directories(folder);
    const PICTURE_CASE cases[] = {
        {"a coloured cartoon",
         Cartoon,
         "a coloured picture: its outlines were drawn from its colours",
         {{100, 100}, {100, 600}, {300, 400}, {385, 230}, {380, 420}, {760, 110}, {662, 300}},
         {},
         10},
        {"a solid letter",
         Letter,
         "1 solid shape was drawn as its outline",
         {{50, 50}, {160, 300}},
         {},
         8},
        {"filled shapes and a face with pupils",
         Shapes,
         "2 solid shapes were drawn as their outlines",
         {{10, 10}, {180, 300}, {800, 130}, {800, 250}, {500, 580}},
         {{460, 510}, {540, 510}},
         8},
        {"strokes drawn too close together",
         CloseStrokes,
         "strokes were joined",
         {{10, 10}, {500, 280}, {950, 200}},
         {{450, 600}, {550, 600}, {950, 107}},
         8},
        {"faint grey outlines", Faint, "", {{10, 10}, {400, 400}, {330, 230}, {470, 230}}, {}, 5},
        {"a photo of a drawing on a table",
         Photo,
         "a photo: the sheet was cropped and straightened",
         {},
         {},
         20},
        {"a figure cropped tight, its head and its feet touching the edges",
         Figure,
         "",
         {{20, 20}, {250, 120}, {250, 350}, {185, 610}, {315, 610}},
         {},
         6,
         {{20, 20}, {480, 20}, {20, 620}, {480, 620}, {250, 520}, {250, 634}}},
        {"a figure cut off by the edges",
         CutOff,
         "",
         {{20, 20}, {250, 100}, {250, 500}},
         {},
         6,
         {{20, 20}, {480, 20}, {20, 620}, {480, 620}}},
        {"lines that meet at a shallow angle", Kite, "", {{20, 20}, {450, 320}}, {}, 6},
        {"a scene whose horizon runs from edge to edge",
         Scene,
         "",
         {{450, 100}, {60, 150}, {60, 250}, {100, 500}, {450, 500}, {800, 500}, {760, 120}},
         {},
         6},
    };
    for (const PICTURE_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const Canvas picture = c.draw();
        const std::string in = (folder / "picture.png").string(),
                          out = (folder / "page.PG2").string();
        const std::vector<uint8_t> png = picture.Png();
        std::ofstream(in, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        std::ostringstream said, err;
        ASSERT_EQ(RunPageTool({"make", in, out}, said, err), 0) << err.str();
        EXPECT_NE(said.str().find(c.says), std::string::npos) << said.str();
        // Strokes are said to be joined only where two ran side by side: in the other pictures
        // lines meet at junctions (at shallow angles, a head on its body, soles on the page's
        // edge) and lie apart elsewhere.
        if (std::string(c.says).find("joined") == std::string::npos) {
            EXPECT_EQ(said.str().find("joined"), std::string::npos) << said.str();
        }
        LoadedPage page;
        ASSERT_EQ(LoadPageFile(out, page), "");
        const PaperMask paper = PaperOf(page.pixels);
        const PageRegions r = FindRegions(paper);
        std::vector<int> seen;
        for (const auto& [x, y] : c.parts) {
            const int label = r.label[size_t(At(x, y, picture.width, picture.height))];
            EXPECT_GE(label, 0) << x << "," << y << ": " << said.str();
            EXPECT_EQ(std::count(seen.begin(), seen.end(), label), 0) << x << "," << y;
            seen.push_back(label);
        }
        for (const auto& [x, y] : c.ink)
            EXPECT_EQ(r.label[size_t(At(x, y, picture.width, picture.height))], -1)
                << x << "," << y;
        for (const auto& [x, y] : c.one)
            EXPECT_EQ(
                r.label[size_t(At(x, y, picture.width, picture.height))],
                r.label[size_t(At(c.one[0].first, c.one[0].second, picture.width, picture.height))])
                << x << "," << y << ": " << said.str();
        const double ink =
            100.0 * double(std::count(paper.begin(), paper.end(), 0)) / (PAGE_WIDTH * PAGE_HEIGHT);
        EXPECT_LE(ink, c.mostInk) << said.str();
        // Solid black mass, beyond the lines: no more than the pupils.
        EXPECT_LE(BlobInkPercent(paper) * ink / 100, 2.0) << said.str();
    }
    fs::remove_all(folder);
}

TEST(PagetoolPictures, APhotoIsCroppedToItsSheetAndStraightened) {
    const fs::path folder = UniqueTempFolder("pigmentia-pagetool-photo");
    fs::create_directories(folder);
    const Canvas photo = Photo();
    const std::string in = (folder / "photo.png").string(), out = (folder / "page.PG2").string();
    const std::vector<uint8_t> png = photo.Png();
    std::ofstream(in, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    std::ostringstream said, err;
    ASSERT_EQ(RunPageTool({"make", in, out}, said, err), 0) << err.str();
    LoadedPage page;
    ASSERT_EQ(LoadPageFile(out, page), "");
    const PaperMask paper = PaperOf(page.pixels);
    const PageRegions r = FindRegions(paper);
    // The sheet fills the page: its paper reaches every corner, one region around the drawing.
    const int corners[4] = {3 * PAGE_WIDTH + 3, 4 * PAGE_WIDTH - 4,
                            (PAGE_HEIGHT - 3) * PAGE_WIDTH + 3, (PAGE_HEIGHT - 2) * PAGE_WIDTH - 4};
    for (int p : corners)
        EXPECT_EQ(r.label[size_t(p)], r.label[size_t(corners[0])]) << said.str();
    EXPECT_GE(r.label[size_t(corners[0])], 0);
    // Straightened: the house's walls are upright and its floor level, in the sheet's
    // proportions; the house, its roof and the sun are parts of their own.
    ASSERT_EQ(r.sizes.size(), 4u) << said.str();
    auto inkInColumn = [&](int x, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            n += !paper[size_t(y * PAGE_WIDTH + x)];
        return n;
    };
    // Find the house's left wall along its middle row: the first ink from the left.
    const int wallRow = int(0.65 * PAGE_HEIGHT);
    int wall = 0;
    while (wall < PAGE_WIDTH / 2 && paper[size_t(wallRow * PAGE_WIDTH + wall)])
        ++wall;
    EXPECT_NEAR(wall, 0.27 * PAGE_WIDTH, 25) << "the wall a quarter across the sheet";
    // Upright: the same column holds the wall from 50% to 80% of the way down.
    EXPECT_GE(inkInColumn(wall + 1, int(0.50 * PAGE_HEIGHT), int(0.80 * PAGE_HEIGHT)) +
                  inkInColumn(wall + 2, int(0.50 * PAGE_HEIGHT), int(0.80 * PAGE_HEIGHT)),
              int(0.25 * PAGE_HEIGHT));
    fs::remove_all(folder);
}

} // namespace
