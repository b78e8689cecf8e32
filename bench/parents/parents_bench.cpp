// Prints the time from choosing a 3000x2000 picture (a line drawing: rows of rounded boxes with
// a cross in each, outlines 8 pixels wide, as a PNG) to its preview in the parents' program:
// reading and tracing it, making the page and drawing the preview, as a share of the second a
// parent should wait at most; and the time of a new preview when a slider moves, which starts
// from the traced picture.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BestTime.h"
#include "OwnPicture.h"
#include "making/PagePicture.h"
#include "PageView.h"
#include "parentswindow/ParentsLayout.h"

namespace {

constexpr int W = 3000, H = 2000;

bool Ink(int x, int y) {
    const int cx = x % 375 - 187, cy = y % 400 - 200; // a box of 300x320 in each cell
    const int ax = std::abs(cx), ay = std::abs(cy);
    const double corner = std::hypot(std::max(0, ax - 110), std::max(0, ay - 120));
    const bool rim =
        ax <= 150 && ay <= 160 && (corner > 32 || ax > 142 || ay > 152) && corner <= 40;
    return rim || (ax <= 150 && ay <= 160 && (ax < 4 || ay < 4));
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "pigmentia-parents-bench";
    std::filesystem::create_directories(folder);
    std::vector<uint8_t> grey(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            grey[size_t(y) * W + x] = Ink(x, y) ? 20 : 245;
    const std::vector<uint8_t> png = PngBytes(W, H, 1, grey.data());
    const std::string path = (folder / "drawing.png").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));

    OwnPicture own;
    OwnPage page;
    const double chosen = BestSeconds(3, [&] {
        own = OwnPicture();
        ReadOwnPicture(path, own);
        page = MakeOwnPage(own, DEFAULT_GAP, DEFAULT_MIN_REGION);
        PreviewImage(page.made.regions, VIEW_WIDTH, VIEW_HEIGHT);
    });
    const double moved = BestSeconds(5, [&] {
        page = MakeOwnPage(own, DEFAULT_GAP + 2, DEFAULT_MIN_REGION + 50);
        PreviewImage(page.made.regions, VIEW_WIDTH, VIEW_HEIGHT);
    });
    std::printf("%dx%d picture (%zu bytes PNG) to its preview: %.2f of a second (%.0f ms)\n"
                "  a slider moved: %.2f of a second (%.0f ms)\n  %zu parts to colour\n",
                W, H, png.size(), chosen, chosen * 1e3, moved, moved * 1e3,
                page.made.regions.sizes.size());
    std::filesystem::remove_all(folder);
    return 0;
}
