#include "making/PageMaking.h"

#include "making/DetailMerge.h"
#include "making/GapClosing.h"
#include "making/OutlineWidth.h"

MadePage MakePage(PaperMask paper, int gap, int minRegion, bool merge) {
    MadePage page;
    const PaperMask traced = paper;
    page.gaps = CloseGaps(paper, gap);
    // The lines just drawn across the gaps hold the fill in: no merge takes them away.
    std::vector<uint8_t> closing(paper.size());
    for (size_t p = 0; p < paper.size(); ++p)
        closing[p] = traced[p] && !paper[p];
    // Small cells join their neighbours while the lines are still as thin as drawn, before
    // thickening could fuse them; what thickening then closes off is merged or inked.
    if (merge) {
        page.merged = MergeSmallRegions(paper, closing, minRegion);
        DropFusingStrokes(paper, closing);
    }
    // Thickening can close off a sliver of paper, and inking one can leave a thin point: both
    // until nothing changes (once or twice).
    for (int round = 0; round < 8; ++round) {
        ThickenOutlines(paper);
        const int joined = merge ? MergeSmallRegions(paper, closing, minRegion) : 0;
        const int inked = InkSmallRegions(paper, minRegion);
        page.merged += joined, page.specks += inked;
        if (!joined && !inked) break;
    }
    page.regions = FindRegions(paper);
    page.paper = std::move(paper);
    return page;
}
