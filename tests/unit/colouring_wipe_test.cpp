#include "colouring/PageWipe.h"
#include "colouring_scripted_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t W = 660, H = 460;

// Outlines three pixels wide every 40 pixels in both directions, so every cell is a pocket the
// front can reach only through outlines; the start point (330,230) lies on one. Cells hold
// many colours and some paper.
std::vector<uint8_t> GridPage() {
    std::vector<uint8_t> bits(W * H);
    const PAGE_PIXELS page{bits.data(), W, H};
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            const bool outline = (x % 40 >= 10 && x % 40 < 13) || (y % 40 >= 30 && y % 40 < 33);
            page.At(x, y) = outline ? 0 : static_cast<uint8_t>(1 + (x * 7 + y * 13) % 225);
        }
    return bits;
}

TEST(WipePage, TurnsEveryPixelButTheOutlinesToPaperInTheDiamondsFrames) {
    std::vector<uint8_t> bits = GridPage();
    const std::vector<uint8_t> before = bits;
    std::vector<uint8_t> mask(W * H, 77);
    SCRIPTED_HOST host;
    host.msPerRead = 10;
    WipePage(host, {bits.data(), W, H}, mask.data());

    for (size_t i = 0; i < bits.size(); ++i) {
        ASSERT_EQ(bits[i], before[i] == 0 ? 0 : 225) << "pixel " << i;
        ASSERT_EQ(mask[i], 225) << "mask " << i;
    }
    EXPECT_EQ(host.nPops, 303601);
    EXPECT_EQ(host.nLiveNodes, 0);

    // The frames close straight below the start, then along the bottom row, then at the far
    // corner; the final frame follows.
    std::vector<std::pair<int32_t, int32_t>> closes;
    for (int32_t y = 236; y <= 458; y += 6)
        closes.emplace_back(330, y);
    for (int32_t x = 335; x <= 659; x += 6)
        closes.emplace_back(x, 459);
    closes.emplace_back(0, 0);
    closes.emplace_back(0, 0);
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (const SCRIPTED_HOST::FRAME& frame : host.frames)
        seen.emplace_back(frame.xLast, frame.yLast);
    EXPECT_EQ(seen, closes);
    ASSERT_EQ(host.frames.size(), 95u);
    EXPECT_EQ(host.frames[0].nPops, 74);
    EXPECT_EQ(host.frames[93].nPops, 303601);
    EXPECT_EQ(host.nDispatches, 94) << "one look at the messages per frame";

    // Ten milliseconds a frame: the 46th frame is the first after 450 ms.
    std::vector<std::string> sounds{"play 37"};
    for (int frame = 1; frame <= 95; ++frame) {
        if (frame == 46) sounds.push_back("loop 36");
        sounds.push_back("frame");
    }
    sounds.push_back("stop");
    EXPECT_EQ(host.sounds, sounds);
}

TEST(WipePage, IsTheSameWalkForEveryPictureAndShortWipesKeepTheStartSound) {
    std::vector<uint8_t> grid = GridPage(), paper(W * H, 225), mask(W * H);
    std::vector<std::pair<int32_t, int32_t>> walkOnGrid;
    {
        SCRIPTED_HOST onGrid;
        WipePage(onGrid, {grid.data(), W, H}, mask.data());
        walkOnGrid = onGrid.popped;
    }
    SCRIPTED_HOST onPaper;
    WipePage(onPaper, {paper.data(), W, H}, mask.data());
    EXPECT_EQ(walkOnGrid, onPaper.popped);
    // One millisecond a frame: all 95 frames come within 450 ms, so the loop never starts.
    std::vector<std::string> sounds{"play 37"};
    sounds.insert(sounds.end(), 95, "frame");
    EXPECT_EQ(onPaper.sounds, sounds);
}

TEST(WipePage, RunningOutOfNodesEndsTheWipeCleanly) {
    for (int64_t nNodes : {0, 1, 5000, 200000}) {
        std::vector<uint8_t> bits(W * H, 9), mask(W * H);
        SCRIPTED_HOST host;
        host.nNodesLeft = nNodes;
        WipePage(host, {bits.data(), W, H}, mask.data());
        int64_t nPaper = 0, nReached = 0;
        for (size_t i = 0; i < bits.size(); ++i) {
            nPaper += bits[i] == 225;
            nReached += mask[i] == 225;
        }
        // Every node but the start point's first one reached a pixel and made it paper.
        EXPECT_EQ(nPaper, nNodes > 0 ? nNodes - 1 : 0) << nNodes;
        EXPECT_EQ(nReached, nPaper) << nNodes;
        EXPECT_EQ(host.nLiveNodes, 0) << nNodes;
        EXPECT_EQ(host.sounds.back(), "frame") << nNodes;
    }
}

} // namespace
