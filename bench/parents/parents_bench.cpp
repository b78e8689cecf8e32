// Prints the time from choosing a 3000x2000 picture (a line drawing: rows of rounded boxes with
// a cross in each, outlines 8 pixels wide, as a PNG) to its preview in the parents' program:
// reading and tracing it, making the page and drawing the preview, as a share of the second a
// parent should wait at most; and the time of a new preview when a slider moves, which starts
// from the traced picture; and the time from choosing a 12-megapixel phone photo of a drawing on a
// table to its preview, against the 0.3 s a preview should take at most, and where that time
// goes: reading the photo, finding its sheet and tracing it, making the page, drawing the preview.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <stb_image_write.h>

#include "BestTime.h"
#include "OwnPicture.h"
#include "making/InputPicture.h"
#include "making/LineArt.h"
#include "making/PagePicture.h"
#include "PageView.h"
#include "parentswindow/ParentsLayout.h"
#include "SheetPhoto.h"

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

    OWN_PICTURE own;
    OWN_PAGE page;
    const double chosen = BestSeconds(3, [&] {
        own = OWN_PICTURE();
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
    // A 12-megapixel phone photo of a drawing on a table, as a phone keeps it: a JPEG.
    {
        constexpr int PW = 4000, PH = 3000;
        constexpr double TARGET = 0.3; // seconds, at most
        const std::vector<uint8_t> photo = SheetPhoto(PW, PH);
        std::vector<uint8_t> jpeg;
        stbi_write_jpg_to_func(
            [](void* context, void* data, int size) {
                auto* bytes = static_cast<std::vector<uint8_t>*>(context);
                bytes->insert(bytes->end(), static_cast<uint8_t*>(data),
                              static_cast<uint8_t*>(data) + size);
            },
            &jpeg, PW, PH, 3, photo.data(), 90);
        const std::string photoPath = (folder / "phone.jpg").string();
        std::ofstream(photoPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
        const double shown = BestSeconds(3, [&] {
            own = OWN_PICTURE();
            ReadOwnPicture(photoPath, own);
            page = MakeOwnPage(own, DEFAULT_GAP, DEFAULT_MIN_REGION);
            PreviewImage(page.made.regions, VIEW_WIDTH, VIEW_HEIGHT);
        });
        std::printf("%dx%d phone photo of a sheet (%zu bytes JPEG) to its preview: %.2f s, ratio "
                    "%.2f to the target of %.1f s\n  %zu parts to colour%s\n",
                    PW, PH, jpeg.size(), shown, shown / TARGET, TARGET,
                    page.made.regions.sizes.size(),
                    own.art.sheet ? ", the sheet cropped and straightened" : "");
        // Where that time goes, each step on its own (the best of three).
        Picture picture;
        const double read = BestSeconds(3, [&] {
            picture = Picture();
            ReadPicture(photoPath, picture);
        });
        LineArt art;
        const double traced = BestSeconds(3, [&] { art = TraceLineArt(picture); });
        const double made =
            BestSeconds(3, [&] { page = MakeOwnPage(own, DEFAULT_GAP, DEFAULT_MIN_REGION); });
        const double drawn =
            BestSeconds(3, [&] { PreviewImage(page.made.regions, VIEW_WIDTH, VIEW_HEIGHT); });
        std::printf(
            "  read (the decoder and the rows) %.0f ms, the sheet found and traced %.0f ms, "
            "the page made %.0f ms, the preview drawn %.1f ms\n",
            read * 1e3, traced * 1e3, made * 1e3, drawn * 1e3);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
