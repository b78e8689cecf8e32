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
// between the blocks' middles.
void EvenOutLight(Picture& sheet) {
    const int w = sheet.width, h = sheet.height;
    const int bw = (w + LIGHT_BLOCK - 1) / LIGHT_BLOCK, bh = (h + LIGHT_BLOCK - 1) / LIGHT_BLOCK;
    std::vector<int> brightest(size_t(bw * bh), 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int& b = brightest[size_t((y / LIGHT_BLOCK) * bw + x / LIGHT_BLOCK)];
            b = std::max(b, int(sheet.grey[size_t(y) * size_t(w) + size_t(x)]));
        }
    std::vector<double> light(brightest.size());
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            int most = 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = bx + dx, ny = by + dy;
                    if (nx >= 0 && nx < bw && ny >= 0 && ny < bh)
                        most = std::max(most, brightest[size_t(ny * bw + nx)]);
                }
            light[size_t(by * bw + bx)] = most;
        }
    auto at = [&](int bx, int by) { return light[size_t(by * bw + bx)]; };
    for (int y = 0; y < h; ++y) {
        const double gy = std::clamp((y + 0.5) / LIGHT_BLOCK - 0.5, 0.0, bh - 1.0);
        const int y0 = std::min(int(gy), std::max(0, bh - 2)), y1 = std::min(y0 + 1, bh - 1);
        const double fy = gy - y0;
        for (int x = 0; x < w; ++x) {
            const double gx = std::clamp((x + 0.5) / LIGHT_BLOCK - 0.5, 0.0, bw - 1.0);
            const int x0 = std::min(int(gx), std::max(0, bw - 2)), x1 = std::min(x0 + 1, bw - 1);
            const double fx = gx - x0;
            const double top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
            const double bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
            uint8_t& g = sheet.grey[size_t(y) * size_t(w) + size_t(x)];
            g = uint8_t(std::min(255.0, 255.0 * g / (top * (1 - fy) + bottom * fy)));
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
            for (int x = 0; x < w; ++x)
                for (int sx = x * step; sx < (x + 1) * step; ++sx)
                    rowSum[size_t(x)] += row[sx];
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

    // The sheet straightened: every pixel sampled (bilinear) where the map puts it in the photo.
    sheet = Picture();
    sheet.width = sw, sheet.height = sh;
    sheet.grey.resize(size_t(sw) * size_t(sh));
    for (int y = 0; y < sh; ++y) {
        const double v = INSET + (1 - 2 * INSET) * (y + 0.5) / sh;
        for (int x = 0; x < sw; ++x) {
            const double u = INSET + (1 - 2 * INSET) * (x + 0.5) / sw;
            const double z = m[6] * u + m[7] * v + m[8];
            const double px = std::clamp((m[0] * u + m[1] * v + m[2]) / z - 0.5, 0.0, W - 1.0);
            const double py = std::clamp((m[3] * u + m[4] * v + m[5]) / z - 0.5, 0.0, H - 1.0);
            const int x0 = std::min(int(px), W - 2 < 0 ? 0 : W - 2);
            const int y0 = std::min(int(py), H - 2 < 0 ? 0 : H - 2);
            const double fx = px - x0, fy = py - y0;
            const uint8_t* p = &picture.grey[size_t(y0) * size_t(W) + size_t(x0)];
            const double top = p[0] + fx * (p[1] - p[0]);
            const double bottom = p[W] + fx * (p[W + 1] - p[W]);
            sheet.grey[size_t(y) * size_t(sw) + size_t(x)] =
                uint8_t(std::lround(top + fy * (bottom - top)));
        }
    }
    EvenOutLight(sheet);
    return true;
}
