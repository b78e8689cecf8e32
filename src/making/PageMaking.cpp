#include "making/PageMaking.h"

#include "making/DetailMerge.h"
#include "making/EdgeTouches.h"
#include "making/GapClosing.h"
#include "making/OutlineWidth.h"
#include "making/SolidShapes.h"

MadePage MakePage(PaperMask paper, int gap, int minRegion, bool merge) {
    MadePage page;
    // Gaps closed. The lines drawn across them hold the fill in: no merge takes them away.
    std::vector<uint8_t> closing(paper.size());
    for (size_t p = 0; p < paper.size(); ++p)
        closing[p] = paper[p];
    page.gaps = CloseGaps(paper, gap);
    for (size_t p = 0; p < paper.size(); ++p)
        closing[p] = closing[p] && !paper[p];
    // Detail merged, while the lines are as thin as drawn (before thickening could fuse small
    // cells), each region judged as it will be once they are thickened.
    const DetailMerged detail = MergeDetail(paper, closing, minRegion, merge);
    page.merged = detail.merged, page.joined = detail.joined, page.specks = detail.specks;
    // Outlines drawn at the book's width; ink that thickening or joining fused into a solid mass
    // is drawn as the outline of that mass, as solid shapes are.
    ThickenOutlines(paper);
    page.joined += 2 * JoinCloseStrokes(paper);
    page.solids = HollowSolidShapes(paper, detail.inked);
    // Regions counted; what thickening closed off too small to colour is inked on the way.
    page.regions = CountRegions(paper, minRegion, page.specks);
    // The paper on both sides of a drawing that touches the page's edge joined along the edge.
    OpenEdgeTouches(paper, page.regions);
    page.paper = std::move(paper);
    return page;
}
