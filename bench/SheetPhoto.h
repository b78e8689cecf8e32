// A phone photo of a drawing, made up for the benchmarks: a sheet of paper with a house and a sun
// in pencil, tilted on a wooden table, the light falling off across it and a shadow over one side,
// with the camera's noise; 8-bit RGB, the top row first.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

inline std::vector<uint8_t> SheetPhoto(int w, int h) {
    // The sheet's corners clockwise from the top left, and the drawing's strokes in the sheet's
    // own coordinates (0 to 1 across and down): from, to.
    const double corner[4][2] = {
        {0.17 * w, 0.14 * h}, {0.84 * w, 0.21 * h}, {0.80 * w, 0.88 * h}, {0.14 * w, 0.83 * h}};
    const double strokes[][4] = {{0.25, 0.45, 0.55, 0.45}, {0.25, 0.85, 0.55, 0.85},
                                 {0.25, 0.45, 0.25, 0.85}, {0.55, 0.45, 0.55, 0.85},
                                 {0.25, 0.45, 0.40, 0.20}, {0.40, 0.20, 0.55, 0.45}};
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0, 5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Where the pixel lies on the sheet (the bilinear map's inverse, by a few steps).
            double u = 0.5, v = 0.5;
            for (int i = 0; i < 8; ++i) {
                const double px = (1 - u) * (1 - v) * corner[0][0] + u * (1 - v) * corner[1][0] +
                                  u * v * corner[2][0] + (1 - u) * v * corner[3][0];
                const double py = (1 - u) * (1 - v) * corner[0][1] + u * (1 - v) * corner[1][1] +
                                  u * v * corner[2][1] + (1 - u) * v * corner[3][1];
                u += (x - px) / (0.67 * w), v += (y - py) / (0.69 * h);
            }
            float r = 107, g = 71, b = 41; // wood, with its grain
            const float grain = 13 * std::sin(float(y) / 23 + 3 * std::sin(float(x) / 300));
            r += grain, g += grain, b += grain;
            if (u >= 0 && u <= 1 && v >= 0 && v <= 1) {
                bool ink = std::abs(std::hypot(u - 0.78, (v - 0.30) * 0.75) - 0.1) < 0.002;
                for (const auto& s : strokes) {
                    const double dx = s[2] - s[0], dy = s[3] - s[1];
                    const double t = std::clamp(
                        ((u - s[0]) * dx + (v - s[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                    ink = ink || std::hypot(u - s[0] - t * dx, v - s[1] - t * dy) < 0.002;
                }
                r = ink ? 64 : 237, g = ink ? 64 : 235, b = ink ? 71 : 224;
            }
            const float light = 1 - 0.18f * float(x + y) / float(w + h);
            const float shadow =
                1 -
                0.3f * std::clamp(float(0.35 * w - x + y - 0.57 * h) / float(0.3 * w), 0.f, 1.f);
            const float n = noise(random);
            uint8_t* p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = uint8_t(std::clamp(r * light * shadow + n, 0.f, 255.f));
            p[1] = uint8_t(std::clamp(g * light * shadow + n, 0.f, 255.f));
            p[2] = uint8_t(std::clamp(b * light * shadow + n, 0.f, 255.f));
        }
    return rgb;
}
