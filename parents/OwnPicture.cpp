#include "OwnPicture.h"

#include <algorithm>

#include "pages/PageFormat.h"

namespace {

// Brightness between these is neither ink nor paper: a line drawing has little of it (the edges
// of its lines), a photo, a shaded or a coloured picture a lot.
constexpr int MIDDLE_DARK = 64, MIDDLE_LIGHT = 192;
constexpr double MAX_SHADED = 0.20;
// A line drawing inks a tenth of the page or less; solid dark shapes much more.
constexpr double MAX_INK = 0.30;
// One region this large leaves the child almost nothing else to colour.
constexpr double MAX_LARGEST = 0.70;

// The parents' words for why the picture cannot become a page.
PARENTS_TEXT RefusalText(PICTURE_REFUSAL refusal) {
    switch (refusal) {
    case PICTURE_REFUSAL::CANNOT_BE_OPENED:
        return TEXT_PICTURE_CANNOT_OPEN;
    case PICTURE_REFUSAL::EMPTY:
        return TEXT_PICTURE_EMPTY;
    case PICTURE_REFUSAL::TOO_LARGE:
        return TEXT_PICTURE_TOO_LARGE;
    case PICTURE_REFUSAL::NO_OUTLINES:
        return TEXT_PICTURE_NO_INK;
    case PICTURE_REFUSAL::NO_PAPER:
        return TEXT_PICTURE_NO_PAPER;
    case PICTURE_REFUSAL::NONE:
    case PICTURE_REFUSAL::CANNOT_BE_READ:
        break;
    }
    return TEXT_PICTURE_UNREADABLE;
}

} // namespace

std::optional<PARENTS_MESSAGE> ReadOwnPicture(const std::filesystem::path& path, OwnPicture& own) {
    if (const PICTURE_VERDICT verdict = ReadLineArt(path, own.art); verdict.Refused())
        return PARENTS_MESSAGE{RefusalText(verdict.refusal)};
    uint64_t all = 0, middle = 0;
    for (int v = 0; v < 256; ++v) {
        all += own.art.histogram[v];
        if (v > MIDDLE_DARK && v < MIDDLE_LIGHT) middle += own.art.histogram[v];
    }
    own.warnings.clear();
    if (double(middle) > MAX_SHADED * double(all)) own.warnings.push_back({TEXT_WARN_SHADED});
    const auto ink = std::count(own.art.paper.begin(), own.art.paper.end(), 0);
    if (double(ink) > MAX_INK * PAGE_WIDTH * PAGE_HEIGHT) own.warnings.push_back({TEXT_WARN_DARK});
    return std::nullopt;
}

OwnPage MakeOwnPage(const OwnPicture& own, int gap, int minRegion) {
    OwnPage page;
    page.made = MakePage(own.art.paper, gap, minRegion, true);
    const std::vector<int>& sizes = page.made.regions.sizes;
    const int n = int(sizes.size());
    page.usable = RegionCountFits(n);
    const int smallest = n ? *std::min_element(sizes.begin(), sizes.end()) : 0;
    const int largest = n ? *std::max_element(sizes.begin(), sizes.end()) : 0;
    if (n < MIN_REGIONS)
        page.summary = {TEXT_TOO_FEW_REGIONS, {n, MIN_REGIONS}};
    else if (n > MAX_REGIONS)
        page.summary = {TEXT_TOO_MANY_REGIONS, {n, MAX_REGIONS}};
    else
        page.summary = {TEXT_REGIONS, {n, smallest}};

    if (n >= MIN_REGIONS && double(largest) > MAX_LARGEST * PAGE_WIDTH * PAGE_HEIGHT)
        page.warnings.push_back(
            {TEXT_WARN_ONE_REGION, {int(100.0 * largest / (PAGE_WIDTH * PAGE_HEIGHT))}});
    return page;
}
