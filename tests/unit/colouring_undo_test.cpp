// The undo history as the colouring screen drives it: real fills and wipes on a page of boxes,
// then undo and redo, every page compared pixel for pixel with the page as it was.
#include "colouring/FloodFill.h"
#include "colouring/PageWipe.h"
#include "colouring/UndoHistory.h"
#include "colouring_scripted_host.h"
#include "pages/PageFormat.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr int32_t W = PAGE_WIDTH, H = PAGE_HEIGHT;

// Boxes of paper 40 pixels apart, their outlines three pixels wide.
std::vector<uint8_t> BoxPage() {
    std::vector<uint8_t> bits(PAGE_PIXEL_BYTES);
    const PAGE_PIXELS page{bits.data(), W, H};
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            page.At(x, y) = x % 40 < 3 || y % 40 < 3 ? COLOR_OUTLINE : COLOR_PAPER;
    return bits;
}

// The page and its blank flag, changed as the colouring screen changes them.
struct Screen {
    std::vector<uint8_t> bits = BoxPage();
    uint16_t nFlag = 0;
    UNDO_HISTORY history{PAGE_PIXEL_BYTES};

    template <class RUN> void Step(uint16_t nFlagAfter, RUN run) {
        history.BeginStep(bits.data(), nFlag);
        SCRIPTED_HOST host;
        run(host, PAGE_PIXELS{bits.data(), W, H});
        nFlag = nFlagAfter;
        history.EndStep(bits.data(), nFlag);
    }
    void Fill(int32_t x, int32_t y, int32_t nColor) {
        Step(0, [&](SCRIPTED_HOST& host, const PAGE_PIXELS& page) {
            FloodFill(host, page, x, y, nColor, 1);
        });
    }
    void Wipe() {
        std::vector<uint8_t> mask(PAGE_PIXEL_BYTES);
        Step(1, [&](SCRIPTED_HOST& host, const PAGE_PIXELS& page) {
            WipePage(host, page, mask.data());
        });
    }
};

TEST(UndoHistory, TakesThePageBackAndForthStepByStep) {
    enum OP { FILL, WIPE, UNDO, REDO, TURN };
    struct Row {
        OP op;
        int32_t x, y, nColor; // a fill's point and colour
        bool bDone;           // what undo or redo answer
        const char* state;    // a fill or a wipe names the page it leaves; the others, the page
                              // they must leave
        uint16_t nFlag;
    } rows[] = {
        {FILL, 20, 20, 17, true, "A", 0},
        {FILL, 60, 20, 99, true, "AB", 0},
        {WIPE, 0, 0, 0, true, "wiped", 1},
        {UNDO, 0, 0, 0, true, "AB", 0},
        {UNDO, 0, 0, 0, true, "A", 0},
        {UNDO, 0, 0, 0, true, "start", 0},
        {UNDO, 0, 0, 0, false, "start", 0},
        {REDO, 0, 0, 0, true, "A", 0},
        {REDO, 0, 0, 0, true, "AB", 0},
        {FILL, 20, 20, 5, true, "AB recoloured", 0},
        {REDO, 0, 0, 0, false, "AB recoloured", 0}, // the new fill dropped the wipe
        {UNDO, 0, 0, 0, true, "AB", 0},
        {REDO, 0, 0, 0, true, "AB recoloured", 0},
        {WIPE, 0, 0, 0, true, "wiped again", 1},
        {WIPE, 0, 0, 0, true, "wiped again", 1}, // a wipe that changes nothing is no step
        {UNDO, 0, 0, 0, true, "AB recoloured", 0},
        {TURN, 0, 0, 0, true, "AB recoloured", 0},
        {UNDO, 0, 0, 0, false, "AB recoloured", 0},
        {REDO, 0, 0, 0, false, "AB recoloured", 0},
    };
    Screen screen;
    std::map<std::string, std::vector<uint8_t>> pages = {{"start", screen.bits}};
    int nRow = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(nRow++) + ": " + row.state);
        bool bDone = true;
        switch (row.op) {
        case FILL:
            screen.Fill(row.x, row.y, row.nColor);
            break;
        case WIPE:
            screen.Wipe();
            break;
        case UNDO:
            bDone = screen.history.Undo(screen.bits.data(), &screen.nFlag);
            break;
        case REDO:
            bDone = screen.history.Redo(screen.bits.data(), &screen.nFlag);
            break;
        case TURN:
            screen.history.Forget();
            break;
        }
        EXPECT_EQ(bDone, row.bDone);
        EXPECT_EQ(screen.nFlag, row.nFlag);
        if ((row.op == FILL || row.op == WIPE) && !pages.count(row.state))
            pages[row.state] = screen.bits;
        ASSERT_TRUE(screen.bits == pages.at(row.state));
    }
    EXPECT_NE(pages.at("A"), pages.at("start"));
    EXPECT_NE(pages.at("AB"), pages.at("AB recoloured"));
}

TEST(UndoHistory, KeepsTheLastTwentySteps) {
    Screen screen;
    std::vector<std::vector<uint8_t>> pages = {screen.bits};
    for (int n = 1; n <= 21; ++n) {
        screen.Fill(20 + 40 * (n % 3), 20, n); // three boxes, each fill a new colour
        pages.push_back(screen.bits);
    }
    for (int n = 20; n >= 1; --n) {
        ASSERT_TRUE(screen.history.Undo(screen.bits.data(), &screen.nFlag)) << n;
        ASSERT_TRUE(screen.bits == pages[size_t(n)]) << n;
    }
    EXPECT_FALSE(screen.history.Undo(screen.bits.data(), &screen.nFlag));
    EXPECT_TRUE(screen.bits == pages[1]);
    for (int n = 2; n <= 21; ++n)
        ASSERT_TRUE(screen.history.Redo(screen.bits.data(), &screen.nFlag)) << n;
    EXPECT_TRUE(screen.bits == pages[21]);
}

TEST(UndoHistory, StoresOnlyWhatChanged) {
    // A region filled over one colour costs a run per row it covers, here of one 37x37 box.
    Screen screen;
    screen.Fill(20, 20, 17);
    const size_t nOneBox = screen.history.StepBytes();
    EXPECT_LT(nOneBox, 40 * 8 + 100);
    // A page whose pixels all differ from their neighbours is still undone exactly, and its
    // steps are held to the limit.
    for (size_t i = 0; i < screen.bits.size(); ++i)
        screen.bits[i] = static_cast<uint8_t>(1 + i % 224);
    const std::vector<uint8_t> noisy = screen.bits;
    for (int n = 0; n < 10; ++n) {
        screen.Wipe();
        EXPECT_LE(screen.history.StepBytes(), UNDO_HISTORY::MAX_STEP_BYTES);
        screen.history.Undo(screen.bits.data(), &screen.nFlag);
        ASSERT_TRUE(screen.bits == noisy);
        screen.history.Redo(screen.bits.data(), &screen.nFlag);
        for (size_t i = 0; i < screen.bits.size(); ++i)
            screen.bits[i] = noisy[i];
    }
}

} // namespace
