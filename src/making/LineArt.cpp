#include "making/LineArt.h"

#include <algorithm>
#include <cmath>

#include "making/InputPicture.h"
#include "making/ColourAreas.h"
#include "making/SheetFinding.h"
#include "pages/PageFormat.h"

namespace {

// Below this difference between the mean brightness of the dark and the light part the picture
// is taken to be of one brightness: all paper when light, all ink when dark.
constexpr double MIN_CONTRAST = 40;
// In a coloured picture of flat colours only nearly black is ink: the colours are areas.
constexpr int COLOURED_INK = 80;
// Brightness between these is neither ink nor paper: a line drawing has little of it (the edges
// of its lines), a photo or a shaded picture a lot.
constexpr int MIDDLE_DARK = 64, MIDDLE_LIGHT = 192;
constexpr double MAX_SHADED = 0.20;

// The brightness at and below which a pixel is ink: the threshold that best separates the two
// classes of the histogram, or -1 (nothing is ink) or 255 (everything is) for a picture of one
// brightness.
int OtsuThreshold(const uint32_t histogram[256]) {
    double total = 0, sum = 0;
    for (int i = 0; i < 256; ++i)
        total += histogram[i], sum += double(i) * histogram[i];
    double below = 0, sumBelow = 0, best = -1;
    int threshold = 0;
    double darkMean = 0, lightMean = 0;
    for (int t = 0; t < 255; ++t) {
        below += histogram[t];
        sumBelow += double(t) * histogram[t];
        const double above = total - below;
        if (below == 0 || above == 0) continue;
        const double m0 = sumBelow / below, m1 = (sum - sumBelow) / above;
        const double between = below * above * (m0 - m1) * (m0 - m1);
        if (between > best) best = between, threshold = t, darkMean = m0, lightMean = m1;
    }
    if (best < 0 || lightMean - darkMean < MIN_CONTRAST) return sum / total >= 128 ? -1 : 255;
    return threshold;
}

// The page pixels of the picture ink at and below the threshold.
void TraceInk(const Picture& picture, int threshold, const PagePlacement& at, PaperMask& paper) {
    const int w = picture.width, h = picture.height, pw = at.width, ph = at.height;
    // Page pixel (x, y) of the picture covers its pixels [x0, x1) x [y0, y1): one or more.
    auto from = [](int i, int source, int page) { return int(int64_t(i) * source / page); };
    std::vector<int> x0(pw), x1(pw);
    for (int x = 0; x < pw; ++x) {
        x0[size_t(x)] = from(x, w, pw);
        x1[size_t(x)] = std::max(x0[size_t(x)] + 1, from(x + 1, w, pw));
    }
    // A line one picture pixel wide covers 1 / shrink of the page pixels it crosses.
    const double shrink = std::max(1.0, std::min(double(w) / pw, double(h) / ph));
    std::vector<int> prefix(w + 1), count(pw);
    for (int y = 0; y < ph; ++y) {
        const int y0 = from(y, h, ph), y1 = std::max(y0 + 1, from(y + 1, h, ph));
        std::fill(count.begin(), count.end(), 0);
        for (int sy = y0; sy < y1; ++sy) {
            const uint8_t* row = &picture.grey[size_t(sy) * size_t(w)];
            for (int sx = 0; sx < w; ++sx)
                prefix[size_t(sx) + 1] = prefix[size_t(sx)] + (row[sx] <= threshold);
            for (size_t x = 0; x < size_t(pw); ++x)
                count[x] += prefix[size_t(x1[x])] - prefix[size_t(x0[x])];
        }
        for (size_t x = 0; x < size_t(pw); ++x) {
            const int area = (x1[x] - x0[x]) * (y1 - y0);
            if (count[x] > 0 && 2 * shrink * count[x] >= area)
                paper[size_t(at.top + y) * PAGE_WIDTH + size_t(at.left) + x] = 0;
        }
    }
}

} // namespace

LineArt TraceLineArt(const Picture& photo) {
    LineArt art;
    // The sheet found: a photo of a drawing is traced from the sheet alone.
    Picture sheet;
    art.sheet = FindSheet(photo, sheet);
    const Picture& picture = art.sheet ? sheet : photo;

    const int w = picture.width, h = picture.height;
    const double scale = std::min(double(PAGE_WIDTH) / w, double(PAGE_HEIGHT) / h);
    PagePlacement at;
    at.width = std::clamp(int(std::lround(w * scale)), 1, PAGE_WIDTH);
    at.height = std::clamp(int(std::lround(h * scale)), 1, PAGE_HEIGHT);
    at.left = (PAGE_WIDTH - at.width) / 2, at.top = (PAGE_HEIGHT - at.height) / 2;

    uint32_t histogram[256] = {};
    for (const uint8_t g : picture.grey)
        ++histogram[g];
    const ColourAreas areas = FindColourAreas(picture, at);
    art.coloured = areas.flat;
    const int threshold = art.coloured ? COLOURED_INK : OtsuThreshold(histogram);
    uint64_t middle = 0;
    for (int v = 0; v < 256; ++v) {
        (v <= threshold ? art.anyInk : art.anyPaper) |= histogram[v] > 0;
        if (v > MIDDLE_DARK && v < MIDDLE_LIGHT) middle += histogram[v];
    }
    art.shaded = !art.coloured && double(middle) > MAX_SHADED * double(w) * double(h);

    // The outlines found: the dark parts, and the borders of the colour areas.
    art.paper.assign(size_t(PAGE_WIDTH * PAGE_HEIGHT), 1);
    TraceInk(picture, threshold, at, art.paper);
    if (art.coloured) {
        DrawColourBorders(areas, at, art.paper);
        art.anyInk = art.anyInk || std::count(art.paper.begin(), art.paper.end(), 0) > 0;
    }
    return art;
}

PictureVerdict ReadLineArt(const std::filesystem::path& path, LineArt& art) {
    Picture picture;
    if (PictureVerdict verdict = ReadPicture(path, picture); verdict.Refused()) return verdict;
    art = TraceLineArt(picture);
    if (!art.anyInk) return {PictureRefusal::NO_OUTLINES, ""};
    if (!art.anyPaper) return {PictureRefusal::NO_PAPER, ""};
    return {};
}
