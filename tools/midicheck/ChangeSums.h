// The tempo changes of a song run, each made by a track, kept so that for any number n and any
// track the sum of a value of each change can be told over the first n changes that act on the
// track in their own period: those made by tracks before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A tree over the tracks that can change the tempo for every number of changes, each sharing all
// but one path with the one before: a change costs a path, a sum a walk down two trees at once,
// to their leaves (one level down for a song with one tempo track) or until they meet. The values
// live beside the trees, one array for each kind of value (a float exponent), in the order of the
// trees' nodes, so that a kind asked for late is worked out for the changes already made in one
// pass.
class CHANGE_SUMS {
  public:
    // bCanChange: for each track, whether it can change the tempo.
    explicit CHANGE_SUMS(const std::vector<bool>& bCanChange);

    // Track iTrack, one that can change the tempo, makes the next change.
    void Add(int iTrack);

    // How many tracks can change the tempo, and how many of them lie before track iTrack.
    int TempoTracks() const { return nTempoTracks; }
    int TempoTracksBefore(int iTrack) const { return nBefore[iTrack]; }

    // The sums of one kind of value: one for each node, and as they stand now, one for each
    // range of positions a node can cover.
    struct VALUES {
        std::vector<int64_t> nodeSums{0};
        std::vector<int64_t> rangeSums;
    };
    // Brings values up to every change made; value(k) is the k-th change's.
    template <typename VALUE> void Fill(VALUES& values, VALUE value) const {
        if (values.rangeSums.empty()) values.rangeSums.assign(size_t{2} << nDepth, 0);
        size_t iNode = values.nodeSums.size();
        values.nodeSums.resize(nodes.size());
        for (size_t k = (iNode - 1) / (nDepth + 1); k < changers.size(); ++k) {
            const int64_t v = value(k);
            // The ranges of a level lie after those of the levels above it.
            for (int level = 0; level <= nDepth; ++level) {
                int64_t& sum =
                    values.rangeSums[(size_t{1} << level) + (changers[k] >> (nDepth - level))];
                sum += v;
                values.nodeSums[iNode++] = sum;
            }
        }
    }

    // The sum of the values of the changes from the nFrom-th to before the nTo-th made by tracks
    // before iTrack.
    int64_t Between(const VALUES& values, size_t nFrom, size_t nTo, int iTrack) const;

  private:
    struct NODE {
        uint32_t child[2];
    };
    // The tree after the first n changes; that of none is node 0, empty.
    uint32_t Root(size_t n) const {
        return n ? static_cast<uint32_t>(1 + (n - 1) * (nDepth + 1)) : 0;
    }

    // A change by a track stands at 1 + the number of tracks before it that can change the
    // tempo; the positions are 0 .. 2^nDepth - 1.
    std::vector<int> nBefore;
    int nTempoTracks = 0;
    int nDepth;
    std::vector<NODE> nodes;
    std::vector<int> changers; // each change's position
};
