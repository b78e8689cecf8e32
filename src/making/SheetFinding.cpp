#include "making/SheetFinding.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pages/PageFormat.h"

namespace {

// The sheet is looked for on a small copy of the picture, this many pixels across at most.
constexpr int LOOK_SIZE = 256;
// A sheet covers this share of the photo, and what lies around it is darker by this much.
constexpr double MIN_SHEET = 0.20, MAX_SHEET = 0.93;
constexpr double MIN_TABLE_CONTRAST = 40;
// Of the photo's border, at most this share may be sheet: the table shows all around; and of the
// table at most this share is as light as the sheet.
constexpr double MAX_SHEET_BORDER = 0.35, MAX_LIGHT_TABLE = 0.25;
// The sheet fills this share of the four-sided shape between its corners: it is a sheet.
constexpr double MIN_FOUR_SIDED = 0.90;
// The sheet is cut this share inside its edges, which a photo shows blurred or in shadow.
constexpr double INSET = 0.015;
// The light is measured in blocks of this many pixels of the straightened sheet.
constexpr int LIGHT_BLOCK = 24;
// The straightened sheet's places in the photo, in 1/4096ths of a pixel (a photo at most 40,000
// pixels long, which a sheet can be found in, fits 32 bits), worked out exactly every SPAN pixels.
constexpr int SHIFT = 12, SPAN = 16;
constexpr double ONE = 1 << SHIFT;

struct Point {
    double x, y;
};

// The brightness threshold that best splits the values into two classes (Otsu).
int SplitBrightness(const std::vector<uint8_t>& values) {
    double histogram[256] = {};
    for (uint8_t v : values)
        ++histogram[v];
    double total = double(values.size()), sum = 0;
    for (int i = 0; i < 256; ++i)
        sum += i * histogram[i];
    double below = 0, sumBelow = 0, best = -1;
    int threshold = 128;
    for (int t = 0; t < 255; ++t) {
        below += histogram[t], sumBelow += t * histogram[t];
        const double above = total - below;
        if (below == 0 || above == 0) continue;
        const double m0 = sumBelow / below, m1 = (sum - sumBelow) / above;
        const double between = below * above * (m0 - m1) * (m0 - m1);
        if (between > best) best = between, threshold = t;
    }
    return threshold;
}

// The 3x3 projective map taking the unit square's corners (0,0), (1,0), (1,1), (0,1) to q[0..3].
std::array<double, 9> SquareToQuad(const Point q[4]) {
    const double sx = q[0].x - q[1].x + q[2].x - q[3].x, sy = q[0].y - q[1].y + q[2].y - q[3].y;
    double g = 0, h = 0;
    if (std::abs(sx) > 1e-9 || std::abs(sy) > 1e-9) {
        const double dx1 = q[1].x - q[2].x, dx2 = q[3].x - q[2].x;
        const double dy1 = q[1].y - q[2].y, dy2 = q[3].y - q[2].y;
        const double d = dx1 * dy2 - dx2 * dy1;
        g = (sx * dy2 - dx2 * sy) / d;
        h = (dx1 * sy - sx * dy1) / d;
    }
    return {q[1].x - q[0].x + g * q[1].x,
            q[3].x - q[0].x + h * q[3].x,
            q[0].x,
            q[1].y - q[0].y + g * q[1].y,
            q[3].y - q[0].y + h * q[3].y,
            q[0].y,
            g,
            h,
            1};
}

// Marks `id` on every pixel four-neighbour connected to `start` where inside(pixel) holds and
// nothing is marked yet; returns how many.
template <typename Inside>
int Flood(int start, int id, int w, int h, std::vector<int>& mark, Inside inside) {
    int size = 0;
    std::vector<int> stack(1, start);
    mark[size_t(start)] = id;
    while (!stack.empty()) {
        const int p = stack.back(), x = p % w;
        stack.pop_back();
        ++size;
        const int around[4] = {x > 0 ? p - 1 : -1, x < w - 1 ? p + 1 : -1, p - w, p + w};
        for (int q : around)
            if (q >= 0 && q < w * h && !mark[size_t(q)] && inside(q))
                mark[size_t(q)] = id, stack.push_back(q);
    }
    return size;
}

// The largest four-neighbour part of `bright` with the holes in it (the drawing on the sheet).
std::vector<uint8_t> LargestPart(const std::vector<uint8_t>& bright, int w, int h) {
    std::vector<int> part(bright.size(), 0);
    int best = 0, bestSize = 0, next = 0;
    for (int p = 0; p < w * h; ++p)
        if (bright[size_t(p)] && !part[size_t(p)]) {
            const int size = Flood(p, ++next, w, h, part, [&](int q) { return bright[size_t(q)]; });
            if (size > bestSize) bestSize = size, best = next;
        }
    // What the photo's border reaches without crossing the part lies outside the sheet.
    std::vector<int> outside(bright.size(), 0);
    for (int p = 0; p < w * h; ++p) {
        const int x = p % w, y = p / w;
        if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && part[size_t(p)] != best &&
            !outside[size_t(p)])
            Flood(p, 1, w, h, outside, [&](int q) { return part[size_t(q)] != best; });
    }
    std::vector<uint8_t> sheet(bright.size());
    for (size_t p = 0; p < sheet.size(); ++p)
        sheet[p] = !outside[p];
    return sheet;
}

// The light over the sheet evened out: every pixel divided by the paper's brightness around it,
// measured as the brightest of each block and its neighbours (a block may be all ink), smoothly
// between the blocks' middles. In whole numbers: a pixel's place between two middles is a
// multiple of 1 / (2 * LIGHT_BLOCK), so the light is exact in those steps each way.
void EvenOutLight(Picture& sheet) {
    const int w = sheet.width, h = sheet.height;
    const int bw = (w + LIGHT_BLOCK - 1) / LIGHT_BLOCK, bh = (h + LIGHT_BLOCK - 1) / LIGHT_BLOCK;
    std::vector<int> brightest(size_t(bw * bh), 1);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &sheet.grey[size_t(y) * size_t(w)];
        int* blocks = &brightest[size_t((y / LIGHT_BLOCK) * bw)];
        for (int x = 0; x < w; ++x)
            blocks[x / LIGHT_BLOCK] = std::max(blocks[x / LIGHT_BLOCK], int(row[x]));
    }
    std::vector<uint32_t> light(brightest.size());
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            int most = 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = bx + dx, ny = by + dy;
                    if (nx >= 0 && nx < bw && ny >= 0 && ny < bh)
                        most = std::max(most, brightest[size_t(ny * bw + nx)]);
                }
            light[size_t(by * bw + bx)] = uint32_t(most);
        }
    // Where pixel i lies between the middles of blocks `first` and first + 1 (or on the last
    // middle): its share of the second, in steps of 1 / STEPS.
    constexpr int STEPS = 2 * LIGHT_BLOCK;
    struct Between {
        int first, second, share;
    };
    auto between = [](int i, int blocks) {
        const int at = std::clamp(2 * i + 1 - LIGHT_BLOCK, 0, STEPS * (blocks - 1));
        const int first = std::min(at / STEPS, std::max(0, blocks - 2));
        return Between{first, std::min(first + 1, blocks - 1), at - STEPS * first};
    };
    std::vector<Between> across(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        across[size_t(x)] = between(x, bw);
    for (int y = 0; y < h; ++y) {
        const Between down = between(y, bh);
        const uint32_t* top = &light[size_t(down.first * bw)];
        const uint32_t* bottom = &light[size_t(down.second * bw)];
        const uint32_t fy = uint32_t(down.share);
        uint8_t* row = &sheet.grey[size_t(y) * size_t(w)];
        for (int x = 0; x < w; ++x) {
            const Between& a = across[size_t(x)];
            const uint32_t fx = uint32_t(a.share);
            // The light times STEPS * STEPS.
            const uint32_t l = (top[a.first] * (STEPS - fx) + top[a.second] * fx) * (STEPS - fy) +
                               (bottom[a.first] * (STEPS - fx) + bottom[a.second] * fx) * fy;
            row[x] = uint8_t(std::min<uint32_t>(255, 255u * STEPS * STEPS * row[x] / l));
        }
    }
}

} // namespace

bool FindSheet(const Picture& picture, Picture& sheet) {
    const int W = picture.width, H = picture.height;
    // The small copy: the mean of each cell of step x step pixels.
    const int step = std::max(1, (std::max(W, H) + LOOK_SIZE - 1) / LOOK_SIZE);
    const int w = W / step, h = H / step;
    if (w < 16 || h < 16) return false;
    std::vector<uint8_t> small(size_t(w) * size_t(h));
    std::vector<uint32_t> rowSum(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        std::fill(rowSum.begin(), rowSum.end(), 0);
        for (int sy = y * step; sy < (y + 1) * step; ++sy) {
            const uint8_t* row = &picture.grey[size_t(sy) * size_t(W)];
            for (int x = 0; x < w; ++x) {
                uint32_t sum = 0;
                for (int sx = x * step; sx < (x + 1) * step; ++sx)
                    sum += row[sx];
                rowSum[size_t(x)] += sum;
            }
        }
        for (int x = 0; x < w; ++x)
            small[size_t(y * w + x)] = uint8_t(rowSum[size_t(x)] / uint32_t(step * step));
    }
    const int threshold = SplitBrightness(small);
    std::vector<uint8_t> bright(small.size());
    for (size_t p = 0; p < small.size(); ++p)
        bright[p] = small[p] > threshold;
    const std::vector<uint8_t> inSheet = LargestPart(bright, w, h);

    // A sheet: large but not all of the photo, lighter than the table, which shows on its border.
    size_t area = 0, paper = 0, border = 0, borderSheet = 0, lightTable = 0;
    double paperSum = 0, tableSum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t p = size_t(y * w + x);
            area += inSheet[p];
            if (inSheet[p] && bright[p]) ++paper, paperSum += small[p];
            if (!inSheet[p]) tableSum += small[p], lightTable += bright[p];
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) ++border, borderSheet += inSheet[p];
        }
    const double share = double(area) / double(w * h);
    if (share < MIN_SHEET || share > MAX_SHEET ||
        double(borderSheet) > MAX_SHEET_BORDER * double(border) ||
        double(lightTable) > MAX_LIGHT_TABLE * double(size_t(w * h) - area) ||
        paperSum / double(paper) - tableSum / double(size_t(w * h) - area) < MIN_TABLE_CONTRAST)
        return false;

    // Its corners: the sheet's pixels farthest out along the two diagonals.
    Point corner[4] = {}; // top left, top right, bottom right, bottom left
    double best[4] = {1e30, -1e30, -1e30, 1e30};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inSheet[size_t(y * w + x)]) continue;
            const double sum = x + y, difference = x - y;
            const Point at{(x + 0.5) * step, (y + 0.5) * step};
            if (sum < best[0]) best[0] = sum, corner[0] = at;
            if (difference > best[1]) best[1] = difference, corner[1] = at;
            if (sum > best[2]) best[2] = sum, corner[2] = at;
            if (difference < best[3]) best[3] = difference, corner[3] = at;
        }
    double quad = 0; // the shoelace formula, in cells
    for (int i = 0; i < 4; ++i)
        quad += corner[i].x * corner[(i + 1) % 4].y - corner[(i + 1) % 4].x * corner[i].y;
    if (double(area) < MIN_FOUR_SIDED * std::abs(quad) / 2 / double(step * step)) return false;
    auto length = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const double across = (length(corner[0], corner[1]) + length(corner[3], corner[2])) / 2;
    const double down = (length(corner[0], corner[3]) + length(corner[1], corner[2])) / 2;
    const double fit = std::min({1.0, 2.0 * PAGE_WIDTH / across, 2.0 * PAGE_HEIGHT / down});
    const int sw = std::max(16, int(across * fit)), sh = std::max(16, int(down * fit));
    const std::array<double, 9> m = SquareToQuad(corner);

    // The sheet straightened: every pixel sampled (bilinear, in 1/256ths of a pixel) where the
    // map puts it in the photo. The map is worked out exactly every SPAN pixels of a row and
    // followed in a straight line between; over so few pixels it bends by far less than a 256th.
    sheet = Picture();
    sheet.width = sw, sheet.height = sh;
    sheet.grey.resize(size_t(sw) * size_t(sh));
    auto mapped = [&](int x, double v, int32_t& fx, int32_t& fy) {
        const double u = INSET + (1 - 2 * INSET) * (x + 0.5) / sw;
        const double z = m[6] * u + m[7] * v + m[8];
        fx = int32_t(std::clamp((m[0] * u + m[1] * v + m[2]) / z - 0.5, 0.0, W - 1.0) * ONE);
        fy = int32_t(std::clamp((m[3] * u + m[4] * v + m[5]) / z - 0.5, 0.0, H - 1.0) * ONE);
    };
    for (int y = 0; y < sh; ++y) {
        const double v = INSET + (1 - 2 * INSET) * (y + 0.5) / sh;
        uint8_t* out = &sheet.grey[size_t(y) * size_t(sw)];
        int32_t px = 0, py = 0;
        mapped(0, v, px, py);
        for (int x = 0; x < sw; x += SPAN) {
            const int n = std::min(SPAN, sw - x);
            int32_t endX = 0, endY = 0;
            mapped(x + n, v, endX, endY);
            const int32_t stepX = (endX - px) / n, stepY = (endY - py) / n;
            for (int i = 0; i < n; ++i, px += stepX, py += stepY) {
                const int x0 = std::min(px >> SHIFT, W - 2), y0 = std::min(py >> SHIFT, H - 2);
                const uint32_t fx = uint32_t(px - (x0 << SHIFT)) >> (SHIFT - 8);
                const uint32_t fy = uint32_t(py - (y0 << SHIFT)) >> (SHIFT - 8);
                const uint8_t* p = &picture.grey[size_t(y0) * size_t(W) + size_t(x0)];
                const uint32_t top = p[0] * (256 - fx) + p[1] * fx;
                const uint32_t bottom = p[W] * (256 - fx) + p[W + 1] * fx;
                out[x + i] = uint8_t((top * (256 - fy) + bottom * fy + 32768) >> 16);
            }
            px = endX, py = endY;
        }
    }
    EvenOutLight(sheet);
    return true;
}
