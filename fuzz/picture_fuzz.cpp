// Arbitrary bytes as a parent's own picture, the way the parents' program and the page tool open
// it: decoded by the system's decoders (the file's first bytes choose PNG, JPEG, GIF or BMP),
// then, when they accept it, traced, made into a page with the default settings and drawn as the
// preview. A decoded picture must be whole: its brightness covers every pixel and its colours,
// where it has any, fill their grid. Nothing may crash, leak or read outside the input.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "making/PageMaking.h"
#include "making/PictureDecoders.h"
#include "OwnPicture.h"
#include "PageView.h"
#include "parentswindow/ParentsLayout.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckWhole(const Picture& picture) {
    Check(picture.width > 0 && picture.height > 0);
    Check(picture.grey.size() == size_t(picture.width) * size_t(picture.height));
    if (picture.colour.empty()) return;
    const int step = picture.colourStep;
    Check(step >= 1 && picture.colourWidth == (picture.width + step - 1) / step &&
          picture.colourHeight == (picture.height + step - 1) / step);
    Check(picture.colour.size() == size_t(picture.colourWidth) * picture.colourHeight * 3);
}

// The parents' program reads a file: the input goes into one of this process's own.
const std::string& PictureFile() {
    static const std::string path =
        (getenv("TMPDIR") ? std::string(getenv("TMPDIR")) : std::string("/tmp")) +
        "/pigmentia-fuzz-picture-" + std::to_string(getpid());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Picture picture;
    if (DecodePicture(data, size, picture).Refused()) return 0;
    CheckWhole(picture);

    FILE* file = std::fopen(PictureFile().c_str(), "wb");
    Check(file && std::fwrite(data, 1, size, file) == size && std::fclose(file) == 0);
    OWN_PICTURE own;
    const bool makesAPage = !ReadOwnPicture(PictureFile(), own).has_value();
    std::remove(PictureFile().c_str());
    if (!makesAPage) return 0; // all ink or all paper
    const OWN_PAGE page = MakeOwnPage(own, DEFAULT_GAP, DEFAULT_MIN_REGION);
    const VIEW_PIXELS preview = PreviewImage(page.made.regions, VIEW_WIDTH, VIEW_HEIGHT);
    Check(preview.size() == size_t(VIEW_WIDTH) * VIEW_HEIGHT);
    return 0;
}
