#include "OwnPicture.h"

#include <algorithm>

#include "making/DetailMerge.h"
#include "pages/PageFormat.h"

namespace {

// Solid ink (beyond what a line is) on more of the page than this is dark areas the child cannot
// colour: the solid shapes that stayed so.
constexpr double MAX_SOLID = 0.15;
// One region this large leaves the child almost nothing else to colour.
constexpr double MAX_LARGEST = 0.70;

// The parents' words for why the picture cannot become a page.
PARENTS_TEXT RefusalText(PictureRefusal refusal) {
    switch (refusal) {
    case PictureRefusal::CANNOT_BE_OPENED:
        return TEXT_PICTURE_CANNOT_OPEN;
    case PictureRefusal::EMPTY:
        return TEXT_PICTURE_EMPTY;
    case PictureRefusal::TOO_LARGE:
        return TEXT_PICTURE_TOO_LARGE;
    case PictureRefusal::NO_OUTLINES:
        return TEXT_PICTURE_NO_INK;
    case PictureRefusal::NO_PAPER:
        return TEXT_PICTURE_NO_PAPER;
    case PictureRefusal::NONE:
    case PictureRefusal::CANNOT_BE_READ:
        break;
    }
    return TEXT_PICTURE_UNREADABLE;
}

} // namespace

std::optional<PARENTS_MESSAGE> ReadOwnPicture(const std::filesystem::path& path, OWN_PICTURE& own) {
    if (const PictureVerdict verdict = ReadLineArt(path, own.art); verdict.Refused())
        return PARENTS_MESSAGE{RefusalText(verdict.refusal)};
    own.done.clear();
    if (own.art.sheet) own.done.push_back({TEXT_DONE_SHEET});
    if (own.art.coloured) own.done.push_back({TEXT_DONE_COLOURED});
    own.warnings.clear();
    if (own.art.shaded) own.warnings.push_back({TEXT_WARN_SHADED});
    return std::nullopt;
}

OWN_PAGE MakeOwnPage(const OWN_PICTURE& own, int gap, int minRegion) {
    OWN_PAGE page;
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

    if (page.made.solids) page.told.push_back({TEXT_DONE_SOLIDS, {page.made.solids}});
    const auto ink = std::count(page.made.paper.begin(), page.made.paper.end(), 0);
    if (BlobInkPercent(page.made.paper) / 100 * double(ink) > MAX_SOLID * PAGE_WIDTH * PAGE_HEIGHT)
        page.told.push_back({TEXT_WARN_DARK});
    if (page.made.joined) page.warnings.push_back({TEXT_DONE_JOINED, {page.made.joined}});
    if (n >= MIN_REGIONS && double(largest) > MAX_LARGEST * PAGE_WIDTH * PAGE_HEIGHT)
        page.warnings.push_back(
            {TEXT_WARN_ONE_REGION, {int(100.0 * largest / (PAGE_WIDTH * PAGE_HEIGHT))}});
    return page;
}
