#include "making/CrispPage.h"

#include <algorithm>
#include <cmath>

#include "making/PageRegions.h"

namespace {

constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;

// The page's colour indices with the top row first.
std::vector<uint8_t> TopDown(const LoadedPage& page) {
    std::vector<uint8_t> indices(size_t(W) * size_t(H));
    for (int y = 0; y < H; ++y)
        std::copy_n(&page.pixels[size_t(H - 1 - y) * W], W, &indices[size_t(y) * W]);
    return indices;
}

// For every page pixel, a pixel of a region nearest to it (itself where it is not outline): where
// the smooth outline leaves paper that the pixels had as outline, that paper belongs there.
std::vector<int> NearestRegionPixel(const std::vector<uint8_t>& indices) {
    std::vector<int> nearest(indices.size(), -1), queue;
    queue.reserve(indices.size());
    for (int i = 0; i < W * H; ++i)
        if (indices[size_t(i)] != COLOR_OUTLINE) nearest[size_t(i)] = i, queue.push_back(i);
    for (size_t head = 0; head < queue.size(); ++head) {
        const int p = queue[head], x = p % W, y = p / W;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
                const int q = ny * W + nx;
                if (nearest[size_t(q)] >= 0) continue;
                nearest[size_t(q)] = nearest[size_t(p)];
                queue.push_back(q);
            }
    }
    return nearest;
}

struct SpanEdge {
    float top, bottom; // in picture rows
    float x, slope;    // x at `top`, and per row
};

// The rows of the picture covered by ink: for each row, the sorted places where the outlines
// cross the middle of its pixels (an even-odd rule fill between pairs).
class InkRows {
  public:
    InkRows(const PageOutlines& outlines, float scale, float left, float top, int height)
        : starts_(size_t(height) + 1) {
        for (const OutlineLoop& loop : outlines.loops)
            for (size_t i = 0; i < loop.size(); ++i) {
                const OutlinePoint &a = loop[i], &b = loop[(i + 1) % loop.size()];
                float ax = left + a.x * scale, ay = top + a.y * scale;
                float bx = left + b.x * scale, by = top + b.y * scale;
                if (ay == by) continue;
                if (ay > by) std::swap(ax, bx), std::swap(ay, by);
                const float slope = (bx - ax) / (by - ay);
                edges_.push_back({ay, by, ax, slope});
            }
        // Each edge starts in the first row whose middle it reaches.
        std::sort(edges_.begin(), edges_.end(),
                  [](const SpanEdge& a, const SpanEdge& b) { return a.top < b.top; });
        size_t e = 0;
        for (int row = 0; row <= height; ++row) {
            while (e < edges_.size() && std::ceil(edges_[e].top - 0.5f) < float(row))
                ++e;
            starts_[size_t(row)] = e;
        }
    }

    // The crossings of row `row`'s middle, which rows must be asked for in order.
    const std::vector<float>& Crossings(int row) {
        const float middle = float(row) + 0.5f;
        for (size_t e = next_; e < starts_[size_t(row) + 1]; ++e)
            active_.push_back(e);
        next_ = std::max(next_, starts_[size_t(row) + 1]);
        crossings_.clear();
        size_t kept = 0;
        for (size_t e : active_) {
            const SpanEdge& edge = edges_[e];
            if (edge.bottom <= middle) continue;
            active_[kept++] = e;
            if (edge.top <= middle) crossings_.push_back(edge.x + (middle - edge.top) * edge.slope);
        }
        active_.resize(kept);
        std::sort(crossings_.begin(), crossings_.end());
        return crossings_;
    }

  private:
    std::vector<SpanEdge> edges_;
    std::vector<size_t> starts_, active_;
    size_t next_ = 0;
    std::vector<float> crossings_;
};

} // namespace

CrispPicture DrawCrispPage(const LoadedPage& page, const PageOutlines& outlines, int width,
                           int height, int margin, PAGE_COLOURS colours) {
    CrispPicture picture{width, height,
                         std::vector<uint8_t>(size_t(width) * size_t(height) * 3, 255)};
    const float scale = std::min(float(width - 2 * margin) / W, float(height - 2 * margin) / H);
    if (scale <= 0) return picture;
    const float left = (float(width) - W * scale) / 2, top = (float(height) - H * scale) / 2;

    const std::vector<uint8_t> indices = TopDown(page);
    const std::vector<int> nearest = NearestRegionPixel(indices);
    // Each colour index as it goes on paper: unpainted paper (and, for crayons, every region)
    // white, unless the page is to look as on the screen.
    uint8_t ink[256][3];
    for (int i = 0; i < 256; ++i) {
        const PAGE_RGBQUAD& c = page.store.bmiPage.bmiColors[i];
        const bool white = (i == COLOR_PAPER && colours != PAGE_COLOURS::ON_SCREEN) ||
                           (colours == PAGE_COLOURS::BLANK && i != COLOR_OUTLINE);
        ink[i][0] = white ? 255 : c.rgbRed;
        ink[i][1] = white ? 255 : c.rgbGreen;
        ink[i][2] = white ? 255 : c.rgbBlue;
    }

    // Which page column each picture column lies in, and where in it.
    std::vector<float> pageX(size_t(width) + 1);
    for (int x = 0; x < width; ++x)
        pageX[size_t(x)] = (float(x) + 0.5f - left) / scale;

    const int firstRow = std::max(0, int(std::floor(top))),
              lastRow = std::min(height, int(std::ceil(top + H * scale)));
    const int firstColumn = std::max(0, int(std::floor(left))),
              lastColumn = std::min(width, int(std::ceil(left + W * scale)));
    InkRows inkRows(outlines, scale, left, top, height);
    std::vector<uint8_t> inked(static_cast<size_t>(width));
    for (int row = 0; row < lastRow; ++row) {
        const std::vector<float>& crossings = inkRows.Crossings(row);
        if (row < firstRow) continue;
        const float v = (float(row) + 0.5f - top) / scale;
        if (v < 0 || v >= H) continue;
        std::fill(inked.begin(), inked.end(), 0);
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int from = std::max(0, int(std::ceil(crossings[i] - 0.5f)));
            const int to = std::min(width, int(std::ceil(crossings[i + 1] - 0.5f)));
            if (from < to) std::fill(inked.begin() + from, inked.begin() + to, 1);
        }
        const int py = std::min(H - 1, int(v));
        uint8_t* out = &picture.rgb[size_t(row) * size_t(width) * 3];
        for (int x = firstColumn; x < lastColumn; ++x) {
            const float u = pageX[size_t(x)];
            if (u < 0 || u >= W) continue;
            uint8_t* o = out + size_t(x) * 3;
            if (inked[size_t(x)]) {
                o[0] = o[1] = o[2] = 0;
                continue;
            }
            const int px = std::min(W - 1, int(u));
            int index = indices[size_t(py) * W + size_t(px)];
            if (index == COLOR_OUTLINE) {
                // Paper where the pixels had outline: the nearest region pixel around it, else
                // the region nearest to the pixel.
                float best = 1e9f;
                index = indices[size_t(nearest[size_t(py) * W + size_t(px)])];
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
                        const int c = indices[size_t(ny) * W + size_t(nx)];
                        if (c == COLOR_OUTLINE) continue;
                        const float ex = float(nx) + 0.5f - u, ey = float(ny) + 0.5f - v;
                        if (ex * ex + ey * ey < best) best = ex * ex + ey * ey, index = c;
                    }
            }
            o[0] = ink[index][0], o[1] = ink[index][1], o[2] = ink[index][2];
        }
    }
    return picture;
}

CrispPicture DrawCrispSheet(const LoadedPage& page, const PageOutlines& outlines, int width,
                            int height, int margin, PAGE_COLOURS colours) {
    if (width >= height) return DrawCrispPage(page, outlines, width, height, margin, colours);
    const CrispPicture across = DrawCrispPage(page, outlines, height, width, margin, colours);
    CrispPicture turned{width, height, std::vector<uint8_t>(across.rgb.size())};
    for (int y = 0; y < height; ++y) {
        uint8_t* out = &turned.rgb[size_t(y) * size_t(width) * 3];
        const uint8_t* in = &across.rgb[size_t(height - 1 - y) * 3];
        for (int x = 0; x < width; ++x, out += 3, in += size_t(height) * 3)
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
    }
    return turned;
}

PageOutlines TracedPageOutlines(const LoadedPage& page) {
    const PaperMask paper = PaperOf(page.pixels);
    std::vector<uint8_t> ink(paper.size());
    for (size_t i = 0; i < paper.size(); ++i)
        ink[i] = !paper[i];
    return TraceOutlines(ink, W, H);
}
