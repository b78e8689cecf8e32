#include "making/DistanceMap.h"

#include <limits>

#include "pages/PageFormat.h"

namespace {

constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;
constexpr int INF = std::numeric_limits<int>::max() / 4;

// The squared Euclidean distance transform of one line of samples (Felzenszwalb and
// Huttenlocher): d[q] = min over p of f[p] + (q - p)^2, samples at INF being no candidates. f[0]
// is always finite: every line starts on the ring of target around the page.
void DistanceLine(const int* f, int n, int* d, std::vector<int>& v, std::vector<double>& z) {
    int k = 0;
    v[0] = 0;
    z[0] = -1e30;
    z[1] = 1e30;
    for (int q = 1; q < n; ++q) {
        if (f[q] >= INF) continue;
        double s;
        while (true) {
            const int p = v[size_t(k)];
            s = ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p));
            if (s > z[size_t(k)]) break;
            --k;
        }
        ++k;
        v[size_t(k)] = q;
        z[size_t(k)] = s;
        z[size_t(k) + 1] = 1e30;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[size_t(k) + 1] < q)
            ++k;
        const int p = v[size_t(k)];
        d[q] = f[p] + (q - p) * (q - p);
    }
}

} // namespace

std::vector<int> SquaredDistanceTo(const std::vector<uint8_t>& target) {
    constexpr int PW = W + 2, PH = H + 2; // with a ring of target around the page
    std::vector<int> grid(PW * PH, 0), line(PH), out(PH);
    std::vector<int> v(PH + PW);
    std::vector<double> z(PH + PW + 1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            grid[size_t((y + 1) * PW + x + 1)] = target[size_t(y * W + x)] ? 0 : INF;
    for (int x = 0; x < PW; ++x) {
        for (int y = 0; y < PH; ++y)
            line[size_t(y)] = grid[size_t(y * PW + x)];
        DistanceLine(line.data(), PH, out.data(), v, z);
        for (int y = 0; y < PH; ++y)
            grid[size_t(y * PW + x)] = out[size_t(y)];
    }
    std::vector<int> result(W * H), row(PW);
    for (int y = 1; y <= H; ++y) {
        DistanceLine(&grid[size_t(y * PW)], PW, row.data(), v, z);
        for (int x = 0; x < W; ++x)
            result[size_t((y - 1) * W + x)] = row[size_t(x + 1)];
    }
    return result;
}
