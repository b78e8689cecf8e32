#include "ChangeSums.h"

CHANGE_SUMS::CHANGE_SUMS(const std::vector<bool>& bCanChange)
    : nBefore(bCanChange.size()), nDepth(1), nodes{{{0, 0}}} {
    for (size_t i = 0; i < bCanChange.size(); ++i) {
        nBefore[i] = nTempoTracks;
        nTempoTracks += bCanChange[i];
    }
    while ((1 << nDepth) <= nTempoTracks)
        ++nDepth;
}

void CHANGE_SUMS::Add(int iTrack) {
    const int iPosition = nBefore[iTrack] + 1;
    uint32_t from = Root(changers.size());
    const auto first = static_cast<uint32_t>(nodes.size());
    for (int level = 0;; ++level) {
        NODE node = nodes[from];
        if (level == nDepth) {
            nodes.push_back(node);
            break;
        }
        const int side = iPosition >> (nDepth - 1 - level) & 1;
        from = node.child[side];
        node.child[side] = first + level + 1;
        nodes.push_back(node);
    }
    changers.push_back(iPosition);
}

int64_t CHANGE_SUMS::Between(const VALUES& values, size_t nFrom, size_t nTo, int iTrack) const {
    // The positions up to nBefore[iTrack] are those of the changes by tracks before it; below a
    // node the two trees share, they have the same changes.
    const std::vector<int64_t>& sums = values.nodeSums;
    const int iLast = nBefore[iTrack];
    uint32_t from = Root(nFrom), to = Root(nTo);
    int64_t sum = 0;
    for (int level = 0; level < nDepth && from != to; ++level) {
        const int side = iLast >> (nDepth - 1 - level) & 1;
        if (side) sum += sums[nodes[to].child[0]] - sums[nodes[from].child[0]];
        from = nodes[from].child[side];
        to = nodes[to].child[side];
    }
    return sum + sums[to] - sums[from];
}
