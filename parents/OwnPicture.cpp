#include "OwnPicture.h"

#include <algorithm>

#include "making/InputPicture.h"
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

// The message for a picture the reader refused, by the reason's beginning.
PARENTS_TEXT Refusal(const std::string& reason) {
    auto starts = [&reason](const char* beginning) { return reason.rfind(beginning, 0) == 0; };
    if (starts(PICTURE_CANNOT_BE_OPENED)) return TEXT_PICTURE_CANNOT_OPEN;
    if (starts(PICTURE_IS_EMPTY)) return TEXT_PICTURE_EMPTY;
    if (starts(PICTURE_IS_TOO_LARGE)) return TEXT_PICTURE_TOO_LARGE;
    return TEXT_PICTURE_UNREADABLE;
}

} // namespace

std::optional<PARENTS_MESSAGE> ReadOwnPicture(const std::string& path, OwnPicture& own) {
    Picture picture;
    if (std::string problem = ReadPicture(path, picture); !problem.empty())
        return PARENTS_MESSAGE{Refusal(problem)};
    own.art = TraceLineArt(picture);
    if (!own.art.anyInk) return PARENTS_MESSAGE{TEXT_PICTURE_NO_INK};
    if (!own.art.anyPaper) return PARENTS_MESSAGE{TEXT_PICTURE_NO_PAPER};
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
