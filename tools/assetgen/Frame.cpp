#include "Frame.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

double Hash(int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

// Smooth value noise, for the waviness of the grain.
double Noise(double x, double y) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    double fx = x - xi, fy = y - yi;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = Hash(xi, yi), b = Hash(xi + 1, yi), c = Hash(xi, yi + 1), d = Hash(xi + 1, yi + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

const Rgb kWoodLight{222, 168, 104};
const Rgb kWoodDark{170, 108, 56};

} // namespace

// Grain runs along the strip: u along it, v across it.
Rgb WoodColor(int x, int y, bool alongX) {
    double u = alongX ? x : y, v = alongX ? y : x;
    double warp = 6 * Noise(u / 90.0, v / 30.0) + 2 * Noise(u / 25.0, v / 8.0);
    double rings = 0.5 + 0.5 * std::sin((v + warp) * 0.55);
    double streak = Noise(u / 200.0, v / 3.0);
    double t = std::clamp(0.15 + 0.45 * rings * rings + 0.35 * streak, 0.0, 1.0);
    return Mix(kWoodLight, kWoodDark, t);
}

void DrawFrame(Canvas& screen) {
    const int W = SCREEN_WIDTH, H = SCREEN_HEIGHT, F = FRAME_WIDTH;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (x >= F && x < W - F && y >= F && y < H - F) continue;
            // Mitred corners: a pixel belongs to the strip whose outer edge is nearest.
            int dTop = y, dBottom = H - 1 - y, dLeft = x, dRight = W - 1 - x;
            bool horizontal = std::min(dTop, dBottom) <= std::min(dLeft, dRight);
            Rgb c = WoodColor(x, y, horizontal);
            int edge = std::min(std::min(dTop, dBottom), std::min(dLeft, dRight));
            int inner = horizontal ? (dTop < dBottom ? F - 1 - y : y - (H - F))
                                   : (dLeft < dRight ? F - 1 - x : x - (W - F));
            // Outer edge: lit from the top left.
            if (edge < 4)
                c = (dTop == edge || dLeft == edge) ? Lighter(c, 0.35 - 0.07 * edge)
                                                    : Darker(c, 0.35 - 0.07 * edge);
            // A thin dark mitre line where two strips meet.
            if (std::abs(std::min(dTop, dBottom) - std::min(dLeft, dRight)) < 1 && edge >= 4)
                c = Darker(c, 0.25);
            // Inner lip around the page: a raised moulding, then a dark groove at the page edge.
            if (inner < 10) {
                bool lit =
                    horizontal ? dTop > dBottom : dLeft > dRight; // the far strips face the light
                if (inner < 3)
                    c = Darker(c, 0.55 - 0.1 * inner);
                else
                    c = lit ? Lighter(c, 0.25) : Darker(c, 0.18);
            }
            screen.setPixel(x, y, c);
        }
}
