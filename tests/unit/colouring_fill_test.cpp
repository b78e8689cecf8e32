/*
 * Runs the flood fill on small drawn pages and on one-row strips, and checks how a mouse click
 * becomes a starting pixel. Each fill test builds a SCRIPTED_HOST before it calls FloodFill,
 * because the host's constructor makes it the source of the queue's nodes. The fill changes the
 * page's bytes in place, while the host records pops, frames, sounds and message dispatches for
 * the checks that follow. The host's clock moves on with each reading, so the timing cases depend
 * on how many readings are made and not on the machine's speed.
 */
#include "colouring/AnimationClock.h"
#include "colouring/FloodFill.h"
#include "colouring/PageClick.h"
#include "colouring_scripted_host.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t FILL = 7;

// A page drawn in characters, top row first: '#' outline, '.' paper, 'a' and 'b' two paint
// colours, 'F' the fill colour.
class ART_PAGE {
  public:
    // The first row sets the width, so there must be at least one row and all rows must be equally
    // long.
    explicit ART_PAGE(const std::vector<std::string>& rows)
        : nWidth(static_cast<int32_t>(rows[0].size())), nHeight(static_cast<int32_t>(rows.size())),
          bits(static_cast<size_t>(nWidth) * nHeight) {
        for (int32_t y = 0; y < nHeight; ++y)
            for (int32_t x = 0; x < nWidth; ++x)
                Pixels().At(x, y) = Index(rows[y][x]);
    }
    // A view into bits, not a copy: what a fill writes through it shows up in Art, and it must not
    // outlive the page.
    PAGE_PIXELS Pixels() { return {bits.data(), nWidth, nHeight}; }
    std::vector<std::string> Art() {
        std::vector<std::string> rows(nHeight, std::string(nWidth, '?'));
        for (int32_t y = 0; y < nHeight; ++y)
            for (int32_t x = 0; x < nWidth; ++x)
                rows[y][x] = Char(Pixels().At(x, y));
        return rows;
    }

  private:
    // Any character not listed counts as paper, so a mistyped one in a drawing goes unnoticed.
    static uint8_t Index(char c) {
        switch (c) {
        case '#':
            return 0;
        case 'a':
            return 5;
        case 'b':
            return 9;
        case 'F':
            return FILL;
        default:
            return 225;
        }
    }
    // Searches for the character that Index maps to this value; a value none of the five maps to
    // gives '?', which makes the comparison with the expected drawing fail.
    static char Char(uint8_t index) {
        for (char c : {'#', 'a', 'b', 'F', '.'})
            if (Index(c) == index) return c;
        return '?';
    }
    // Declared before bits, because members are initialised in this order and the size of bits is
    // computed from both.
    int32_t nWidth, nHeight;
    std::vector<uint8_t> bits;
};

TEST(FloodFill, IsBoundedByOutlinesTheFillColourAndThePageEdgeAndCrossesOtherColours) {
    struct Case {
        const char* what;
        int32_t x, y;
        std::vector<std::string> before, after;
    } cases[] = {
        {"a closed box holding two colours is filled whole; outside it nothing changes",
         3,
         2,
         {"..........", ".######...", ".#.ab.#...", ".#aa..#...", ".######...", ".........."},
         {"..........", ".######...", ".#FFFF#...", ".#FFFF#...", ".######...", ".........."}},
        {"the page edge and outlines bound a corner region",
         0,
         0,
         {"...#....", "...#....", "####....", "........"},
         {"FFF#....", "FFF#....", "####....", "........"}},
        {"a band of the fill colour stops the fill",
         0,
         1,
         {"..F..", "..F..", "..F.."},
         {"FFF..", "FFF..", "FFF.."}},
        {"a one-pixel outline running diagonally holds",
         0,
         0,
         {"...#", "..#.", ".#..", "#..."},
         {"FFF#", "FF#.", "F#..", "#..."}},
    };
    // The diagonal case holds only because the fill steps to four neighbours: (1, 1) and (2, 2)
    // touch at a corner between two outline pixels, and a fill that took diagonal steps would leak
    // through there.
    for (const Case& c : cases) {
        SCRIPTED_HOST host;
        ART_PAGE page(c.before);
        FloodFill(host, page.Pixels(), c.x, c.y, FILL, 3);
        EXPECT_EQ(page.Art(), c.after) << c.what;
        // Every node handed out must have been given back by the time FloodFill returns.
        EXPECT_EQ(host.nLiveNodes, 0) << c.what;
    }
}

TEST(FloodFill, TakesNeighboursAboveBelowLeftRightAndColoursTheClickedPixelOnlyWhenFoundAgain) {
    SCRIPTED_HOST host;
    ART_PAGE page({"...", "...", "..."});
    FloodFill(host, page.Pixels(), 1, 1, FILL, 3);
    // The click at (1, 1) is popped first, still uncoloured, and queues its four neighbours. The
    // first of them, (1, 0), finds it uncoloured below and queues it again, ahead of (0, 0) and
    // (2, 0). That makes ten pops for nine pixels.
    const std::vector<std::pair<int32_t, int32_t>> order = {{1, 1}, {1, 0}, {1, 2}, {0, 1}, {2, 1},
                                                            {1, 1}, {0, 0}, {2, 0}, {0, 2}, {2, 2}};
    EXPECT_EQ(host.popped, order);
    EXPECT_EQ(page.Art(), (std::vector<std::string>{"FFF", "FFF", "FFF"}));
}

TEST(FloodFill, AClickedPixelWithNoNeighbourToFillKeepsItsColourButTheSoundPlays) {
    SCRIPTED_HOST host;
    // All four neighbours already have the fill colour, so none is queued and none can find the
    // clicked pixel again.
    ART_PAGE page({"#F#", "F.F", "#F#"});
    FloodFill(host, page.Pixels(), 1, 1, FILL, 12);
    EXPECT_EQ(page.Art(), (std::vector<std::string>{"#F#", "F.F", "#F#"}));
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"play 12", "frame"}));
}

// A page one row high and n pixels wide, clicked at its left end, takes n + 1 pixels from the
// queue: the clicked one is queued again by its neighbour.
TEST(FloodFill, DrawsAFrameAfterEvery2501stPixelAndAlwaysAFinalOne) {
    // With 2500 pixels the 2501st pop is also the last, so the periodic frame and the final one
    // both come at 2501. With 5001 pixels the same happens at 5002, which is 2 * 2501.
    struct Case {
        int32_t nWidth;
        int64_t nPops;
        std::vector<int64_t> framesAt;
    } cases[] = {
        {2499, 2500, {2500}}, {2500, 2501, {2501, 2501}}, {5001, 5002, {2501, 5002, 5002}}};
    for (const Case& c : cases) {
        SCRIPTED_HOST host;
        std::vector<uint8_t> bits(c.nWidth, 225);
        FloodFill(host, {bits.data(), c.nWidth, 1}, 0, 0, FILL, 1);
        std::vector<int64_t> framesAt;
        for (const SCRIPTED_HOST::FRAME& frame : host.frames)
            framesAt.push_back(frame.nPops);
        EXPECT_EQ(host.nPops, c.nPops);
        EXPECT_EQ(framesAt, c.framesAt) << c.nWidth;
        EXPECT_EQ(host.nDispatches, c.nPops) << "one look at the messages after every pixel";
    }
}

TEST(FloodFill, LoopsItsSoundFromTheFirstFrameAfter450MsAndStopsItOnlyIfItStarted) {
    // The readings up to the first frame number about 2500, so 0.18 ms each gives 450 ms and
    // 0.1804 gives 451; the loop needs more than 450. Elapsed time is looked at only when a
    // periodic frame is due, which is why 2499 pixels at 10 ms a reading stay silent. In the
    // wrapping case the frames come at about 225, 450 and 675 ms, so the third starts the loop,
    // and the elapsed time has to be an unsigned difference to survive the wrap.
    struct Case {
        const char* what;
        int32_t nWidth;
        uint32_t nStart;
        double msPerRead;
        std::vector<std::string> sounds;
    } cases[] = {
        {"a short fill never loops however long it takes", 2499, 1000, 10.0, {"play 4", "frame"}},
        {"the first frame comes at 450 ms: not yet",
         2500,
         1000,
         0.18,
         {"play 4", "frame", "frame"}},
        {"the first frame comes at 451 ms",
         2500,
         1000,
         0.1804,
         {"play 4", "loop 35", "frame", "frame", "stop"}},
        {"the loop starts on the second frame",
         5001,
         1000,
         0.18,
         {"play 4", "frame", "loop 35", "frame", "frame", "stop"}},
        {"the tick counter wraps around 300 ms into the fill",
         7502,
         0xFFFFFFFFu - 300,
         0.09,
         {"play 4", "frame", "frame", "loop 35", "frame", "frame", "stop"}},
    };
    for (const Case& c : cases) {
        SCRIPTED_HOST host;
        host.nStart = c.nStart;
        host.msPerRead = c.msPerRead;
        std::vector<uint8_t> bits(c.nWidth, 225);
        FloodFill(host, {bits.data(), c.nWidth, 1}, 0, 0, FILL, 4);
        EXPECT_EQ(host.sounds, c.sounds) << c.what;
    }
}

// Between frames the fill waits for the tick counter to move on, and keeps messages served.
TEST(FloodFill, WaitsForTheTickToChangeBeforeAFrameAndServesMessagesMeanwhile) {
    SCRIPTED_HOST host;
    host.msPerRead = 1.0 / 4000; // the tick moves on once every 4000 readings
    std::vector<uint8_t> bits(7600, 225);
    FloodFill(host, {bits.data(), 7600, 1}, 0, 0, FILL, 1);
    std::vector<uint32_t> ticks;
    for (const SCRIPTED_HOST::FRAME& frame : host.frames)
        ticks.push_back(frame.nTick);
    // Each of the frames after pixels 2501, 5002 and 7503 comes on the next tick; the final one
    // does not wait.
    EXPECT_EQ(ticks, (std::vector<uint32_t>{1001, 1002, 1003, 1003}));
    // One dispatch per pixel would make these equal; the surplus comes from the waits.
    EXPECT_GT(host.nDispatches, host.nPops);
}

TEST(FloodFill, RunningOutOfNodesEndsTheFillWithItsFinalFrameAndThePageKeepsWhatWasWritten) {
    // Filling all 10000 pixels would take 10001 nodes, so each of these limits cuts the fill
    // short.
    for (int64_t nNodes : {0, 1, 2600, 6000}) {
        SCRIPTED_HOST host;
        host.msPerRead = 1;
        host.nNodesLeft = nNodes;
        std::vector<uint8_t> bits(100 * 100, 225);
        FloodFill(host, {bits.data(), 100, 100}, 50, 50, FILL, 1);
        int64_t nFilled = 0;
        for (uint8_t b : bits)
            nFilled += b == FILL;
        // Every node but the clicked pixel's first one coloured a pixel.
        EXPECT_EQ(nFilled, nNodes > 0 ? nNodes - 1 : 0) << nNodes;
        // Nodes still queued when the supply ran out must be freed as well.
        EXPECT_EQ(host.nLiveNodes, 0) << nNodes;
        ASSERT_FALSE(host.sounds.empty());
        // At 1 ms a reading the first periodic frame is already past 450 ms and starts the loop. A
        // last entry of "frame" therefore shows that the fill ended before its 2501st pixel, as it
        // does with 2600 nodes, some of which are still waiting in the queue.
        EXPECT_EQ(host.sounds.back(), nNodes > 2600 ? "stop" : "frame") << nNodes;
    }
}

TEST(PageClick, OnlyClicksOnThePageOnAPixelToFillStartAFill) {
    std::vector<uint8_t> bits(660 * 460, 225);
    const PAGE_PIXELS page{bits.data(), 660, 460};
    page.At(100, 100) = 0;
    page.At(101, 100) = FILL;
    // The page's top left corner lies at (70, 70) in click coordinates, so 729 - 70 = 659 and 529
    // - 70 = 459 are its last column and row. Clicks at (170, 170) and (171, 170) land on the
    // outline pixel and the already filled pixel set above. The fields px and py count only where
    // fills is true.
    struct Case {
        unsigned x, y;
        bool fills;
        int32_t px, py;
    } cases[] = {{70, 70, true, 0, 0},       {729, 529, true, 659, 459}, {730, 300, false, 0, 0},
                 {300, 530, false, 0, 0},    {69, 300, false, 0, 0},     {300, 69, false, 0, 0},
                 {0, 0, false, 0, 0},        {170, 170, false, 0, 0},    {171, 170, false, 0, 0},
                 {65535, 65535, false, 0, 0}};
    for (const Case& c : cases) {
        int32_t x = -1, y = -1;
        // The click arrives packed in one number, x in the low 16 bits and y in the high 16.
        const bool fills = FillStartFromClick(page, c.x | (c.y << 16), FILL, &x, &y);
        EXPECT_EQ(fills, c.fills) << c.x << "," << c.y;
        if (c.fills) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.px, c.py));
        }
    }
    int32_t x, y;
    // With no pixels to read, the click has to be refused on the page's zero size or null pointer.
    EXPECT_FALSE(FillStartFromClick({nullptr, 0, 0}, 70 | (70 << 16), FILL, &x, &y))
        << "no page loaded yet";
}

} // namespace
