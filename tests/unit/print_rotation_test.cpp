#include "pages/PageFormat.h"
#include "print/PageRotation.h"
#include "print/PrintGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr int W = PAGE_WIDTH, H = PAGE_HEIGHT;

// A page of paper with a few marked pixels, addressed as on screen (y from the top).
struct ScreenPage {
    std::vector<uint8_t> dib = std::vector<uint8_t>(W * H, COLOR_PAPER);
    void Set(int x, int y, uint8_t c) { dib[(H - 1 - y) * W + x] = c; }
};

// The turned page is a bottom-up image H wide and W high; (x, y) counted from its top.
uint8_t TurnedAt(const std::vector<uint8_t>& turned, int x, int y) {
    return turned[(W - 1 - y) * H + x];
}
} // namespace

TEST(PageRotation, QuarterTurnCounterClockwiseWithPaperPrintedWhite) {
    ScreenPage page;
    struct Case {
        int x, y;       // on the screen page
        int tx, ty;     // on the turned page
        uint8_t colour; // as painted
        uint8_t printed;
    } cases[] = {
        {W - 1, 0, 0, 0, 7, 7},           // top-right corner to top-left
        {0, 0, 0, W - 1, 8, 8},           // top-left corner to bottom-left
        {W - 1, H - 1, H - 1, 0, 9, 9},   // bottom-right corner to top-right
        {0, H - 1, H - 1, W - 1, 10, 10}, // bottom-left corner to bottom-right
        {100, 20, 20, W - 1 - 100, COLOR_OUTLINE, COLOR_OUTLINE},
        {300, 200, 200, W - 1 - 300, 224, 224},
        {301, 200, 200, W - 1 - 301, COLOR_PRINT_WHITE, COLOR_PRINT_WHITE},
    };
    for (const Case& c : cases)
        page.Set(c.x, c.y, c.colour);
    std::vector<uint8_t> turned(W * H, 0xEE);
    RotatePageForPrint(page.dib.data(), turned.data(), W, H);
    for (const Case& c : cases)
        EXPECT_EQ(TurnedAt(turned, c.tx, c.ty), c.printed) << c.x << "," << c.y;
    EXPECT_EQ(TurnedAt(turned, 1, 1), COLOR_PRINT_WHITE) << "paper prints white";
    size_t paper = 0;
    for (uint8_t c : turned)
        paper += c == COLOR_PAPER || c == 0xEE;
    EXPECT_EQ(paper, 0u) << "every pixel written, no paper index left";
}

TEST(PageRotation, FramedCopyKeepsItsZeroMarginAsTheBlackFrame) {
    std::vector<uint8_t> turned(W * H);
    for (size_t i = 0; i < turned.size(); ++i)
        turned[i] = static_cast<uint8_t>(1 + i % 200);
    const int m = DEFAULT_FRAME, fw = H + 2 * m, fh = W + 2 * m;
    std::vector<uint8_t> framed(fw * fh, 0);
    FramePageForPrint(turned.data(), framed.data(), W, H);
    for (int r = 0; r < fh; ++r) {
        for (int c = 0; c < fw; ++c) {
            const bool inside = r >= m && r < fh - m && c >= m && c < fw - m;
            const uint8_t want = inside ? turned[(r - m) * H + (c - m)] : COLOR_OUTLINE;
            ASSERT_EQ(framed[r * fw + c], want) << "row " << r << " column " << c;
        }
    }
}
