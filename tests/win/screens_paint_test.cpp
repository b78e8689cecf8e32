/*
 * Draws the screens and the print layouts into an 800 by 600 canvas and compares chosen pixels
 * with the bitmaps and page they must come from. The canvas starts out magenta, so a point still
 * magenta was left alone. The drawing calls take input from globals such as PageStore,
 * nCurrentPage and nPrintLayout, which a test sets first and puts back for the next one. The last
 * two tests repeat the drawing and compare probes of the GDI objects before and after, to find
 * objects left undeleted.
 */
#include "base/App_win.h"
#include "base/BitmapDraw_win.h"
#include "controls/Controls_win.h"
#include "gdi_canvas.h"
#include "pages/BookPages_win.h"
#include "pages/PageDraw_win.h"
#include "pages/PageStore.h"
#include "print/PrintGeometry.h"
#include "print/PrintJob_win.h"
#include "print/PrintLayouts_win.h"
#include "screens/IntroScreen_win.h"
#include "screens/ScreenPaint_win.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF MAGENTA = RGB(255, 0, 255);

COLORREF PaletteColour(int index) {
    return RGB(PagePalette[index].red, PagePalette[index].green, PagePalette[index].blue);
}

// The remainder keeps the index within 0 to 225. One pixel to the right adds 3 and one down adds
// 7, so a page drawn one pixel off shows other indices. The last pixel, (659, 459), gives 5190 %
// 226 = 218.
int IndexAt(int x, int y) {
    return (x * 3 + y * 7) % 226;
}

// The five screen bitmaps as start-up loads them, and a page whose every pixel says where it is.
class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hInst = GetModuleHandleA(nullptr);
        hbmTopBottomBorder = LoadBitmapA(hInst, "TopBottomBorder");
        hbmLeftRightBorder = LoadBitmapA(hInst, "LeftRightBorder");
        hbmDotPattern = LoadBitmapA(hInst, "DotPattern");
        hbmDotPatternShadow = LoadBitmapA(hInst, "DotPatternShadow");
        hbmTitles = LoadBitmapA(hInst, "Titles");
        ASSERT_TRUE(hbmTopBottomBorder && hbmLeftRightBorder && hbmDotPattern &&
                    hbmDotPatternShadow && hbmTitles);
        BuildPalette(PageStore);
        PAGE_INFO_HEADER& h = PageStore.bmiPage.bmiHeader;
        h.biSize = 40, h.biWidth = PAGE_WIDTH, h.biHeight = PAGE_HEIGHT, h.biPlanes = 1;
        h.biBitCount = 8, h.biSizeImage = PAGE_PIXEL_BYTES;
        pixels.resize(PAGE_PIXEL_BYTES);
        // Rows of a bitmap with positive height are stored bottom first: y = 0 lands in row 459,
        // at byte 459 * 660 = 302940. A width of 660 is a multiple of 4, so rows need no padding.
        for (int y = 0; y < PAGE_HEIGHT; ++y)
            for (int x = 0; x < PAGE_WIDTH; ++x)
                pixels[(PAGE_HEIGHT - 1 - y) * PAGE_WIDTH + x] =
                    static_cast<uint8_t>(IndexAt(x, y));
        PageStore.lpDib = pixels.data();
    }
    void TearDown() override {
        // The pointer is into the fixture's own vector, which frees the memory, so the store must
        // not keep it.
        PageStore.lpDib = nullptr;
        for (HBITMAP* phbm : {&hbmTopBottomBorder, &hbmLeftRightBorder, &hbmDotPattern,
                              &hbmDotPatternShadow, &hbmTitles}) {
            DeleteObject(*phbm);
            *phbm = nullptr;
        }
    }

    std::vector<uint8_t> pixels;
};

TEST_F(ScreenTest, PageIsDrawnWholeAt7070InThePalettesColours) {
    CANVAS canvas(800, 600, MAGENTA);
    ASSERT_EQ(DrawPage(canvas.hdc), 1);
    // Counted, so that a shifted page gives one failure and not up to 303600.
    int wrong = 0;
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x)
            wrong += canvas.At(70 + x, 70 + y) != PaletteColour(IndexAt(x, y));
    EXPECT_EQ(wrong, 0);
    // The points just outside the left, top, right and bottom edges; the page covers x 70 to 729
    // and y 70 to 529.
    for (POINT p : {POINT{69, 70}, POINT{70, 69}, POINT{730, 529}, POINT{729, 530}})
        EXPECT_EQ(canvas.At(p.x, p.y), MAGENTA) << p.x << "," << p.y;

    PageStore.lpDib = nullptr; // after the buffers are freed nothing is drawn
    CANVAS untouched(800, 600, MAGENTA);
    EXPECT_EQ(DrawPage(untouched.hdc), 0);
    EXPECT_EQ(untouched.At(100, 100), MAGENTA);
}

TEST_F(ScreenTest, TitleStripOfPage3IsRows380To389OfTheTitles) {
    int width = 0, height = 0;
    const std::vector<COLORREF> titles = BitmapPixels(hbmTitles, &width, &height);
    ASSERT_EQ(width, 140);
    ASSERT_EQ(height, 510);
    // Page 3 uses strip 38, since a strip is 10 rows high. Page 5 uses strip 0 in the next test,
    // so strips do not follow page numbers.
    nCurrentPage = 3;
    CANVAS canvas(800, 600, MAGENTA);
    DrawTitleStrip(canvas.hdc);
    int wrong = 0, differsFromRow370 = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 140; ++x) {
            wrong += canvas.At(330 + x, 561 + y) != titles[(380 + y) * 140 + x];
            differsFromRow370 += titles[(380 + y) * 140 + x] != titles[(370 + y) * 140 + x];
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(differsFromRow370, 0) << "the strips must differ for this test to mean anything";
    for (POINT p : {POINT{330, 560}, POINT{330, 571}, POINT{329, 561}, POINT{470, 561}})
        EXPECT_EQ(canvas.At(p.x, p.y), MAGENTA) << p.x << "," << p.y;
    nCurrentPage = 0;
}

TEST_F(ScreenTest, ColouringScreenIsFrameAroundPageAndTitle) {
    const std::vector<COLORREF> topBottom = BitmapPixels(hbmTopBottomBorder);
    const std::vector<COLORREF> leftRight = BitmapPixels(hbmLeftRightBorder);
    const std::vector<COLORREF> titles = BitmapPixels(hbmTitles);
    nCurrentPage = 5; // title strip 0
    CANVAS canvas(800, 600, MAGENTA);
    PaintPageScreen(nullptr, canvas.hdc);
    // Each border bitmap holds both of its sides. Screen row 535 is row 75 of topBottom, as its
    // lower half starts at row 70 and is drawn from y = 530. Column 735 is column 75 of leftRight,
    // whose right half is drawn from x = 730 and whose rows start at y = 70.
    struct Case {
        int x, y;
        COLORREF want;
    } cases[] = {
        {5, 5, topBottom[5 * 800 + 5]},
        {790, 60, topBottom[60 * 800 + 790]},
        {5, 535, topBottom[75 * 800 + 5]},
        {400, 599, topBottom[139 * 800 + 400]},
        {10, 100, leftRight[30 * 140 + 10]},
        {735, 100, leftRight[30 * 140 + 75]},
        {799, 529, leftRight[459 * 140 + 139]},
        {70, 70, PaletteColour(IndexAt(0, 0))},
        {729, 529, PaletteColour(IndexAt(659, 459))},
        {331, 562, titles[1 * 140 + 1]},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas.At(c.x, c.y), c.want) << c.x << "," << c.y;
    nCurrentPage = 0;
}

TEST_F(ScreenTest, IntroIsDottedWithTheFrameItsShadowAndItsPictures) {
    const std::vector<COLORREF> dots = BitmapPixels(hbmDotPattern);
    const std::vector<COLORREF> shadow = BitmapPixels(hbmDotPatternShadow);
    HBITMAP frame = LoadBitmapA(hInst, "IntroBackGrd"), picture = LoadBitmapA(hInst, "IntroScr"),
            caption = LoadBitmapA(hInst, "CopyRight");
    const std::vector<COLORREF> framePixels = BitmapPixels(frame),
                                picturePixels = BitmapPixels(picture),
                                captionPixels = BitmapPixels(caption);
    // The vectors are copies, so the bitmaps can go before the painting.
    DeleteObject(frame), DeleteObject(picture), DeleteObject(caption);

    CANVAS canvas(800, 600, MAGENTA);
    PaintIntroScreen(canvas.hdc);
    // Both patterns repeat every 8 pixels. The dots count from the screen's corner: 797 % 8 = 5.
    // The shadow's right strip counts from its own corner (576, 128), so (583, 487) is row 359 % 8
    // = 7, column 7. The frame is 360 pixels square at (216, 120), the picture starts at (230,
    // 134) and the caption at (235, 354).
    struct Case {
        int x, y;
        COLORREF want;
    } cases[] = {
        {0, 0, dots[0]},
        {797, 597, dots[5 * 8 + 5]},
        {580, 300, shadow[(300 - 128) % 8 * 8 + 4]}, // right strip of the shadow
        {583, 487, shadow[7 * 8 + 7]},               // its corner, from the right strip
        {580, 127, dots[7 * 8 + 4]},                 // above the shadow
        {224, 484, shadow[4 * 8 + 0]},               // bottom strip starts 8 right of the frame
        {220, 484, dots[4 * 8 + 4]},
        {216, 120, framePixels[0]},
        {575, 479, framePixels[359 * 360 + 359]},
        {231, 135, picturePixels[1 * 332 + 1]},
        {561, 345, picturePixels[211 * 332 + 331]},
        {236, 355, captionPixels[1 * 320 + 1]},
        {554, 408, captionPixels[54 * 320 + 319]},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas.At(c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST_F(ScreenTest, RepeatedPaintingKeepsTheNumberOfGdiObjects) {
    CANVAS canvas(800, 600, MAGENTA);
    DRAWITEMSTRUCT item = {};
    item.CtlID = 1007;
    item.hDC = canvas.hdc;
    item.rcItem = RECT{0, 0, 96, 46};
    auto paintEverything = [&] {
        PaintIntroScreen(canvas.hdc);
        PaintPageScreen(nullptr, canvas.hdc);
        DrawTitleStrip(canvas.hdc);
        DrawNamedBitmap(canvas.hdc, "IntroBackGrd", 0, 0);
        OnDrawItem(&item);
    };
    paintEverything(); // first use may set up caches of the system's own
    const std::vector<unsigned> before = GdiObjectsSignature();
    for (int i = 0; i < 20; ++i)
        paintEverything();
    EXPECT_EQ(GdiObjectsSignature(), before);

    HBRUSH leaked = CreateSolidBrush(0); // the probe must see one object left behind
    EXPECT_NE(GdiObjectsSignature(), before);
    DeleteObject(leaked);
}

// The canvas stands in for the printer.
TEST_F(ScreenTest, RepeatedPrintingInEachLayoutLeavesNoGdiObjectBehind) {
    CANVAS canvas(800, 600, MAGENTA);
    std::vector<uint8_t> clear(PAGE_PIXEL_BYTES), print(PRINT_BUFFER_BYTES);
    PageStore.lpDibClear = clear.data();
    PageStore.lpDibPrint = print.data();
    auto printEachLayout = [&] {
        PrintDefaultLayout(canvas.hdc, 800, 600);
        // PrintAlternateLayout is given only the canvas and its size, so the choice of layout goes
        // through the global.
        for (int layout : {PRINT_ALTERNATE1, PRINT_ALTERNATE2}) {
            nPrintLayout = layout;
            PrintAlternateLayout(canvas.hdc, 800, 600);
        }
        nPrintLayout = PRINT_DEFAULT;
    };
    constexpr size_t PROBES = 4096;
    printEachLayout();
    const std::vector<unsigned> before = GdiObjectsSignature(PROBES);
    for (int i = 0; i < 10; ++i)
        printEachLayout();
    // Ten rounds that each left one object behind would take ten slots; none may be taken.
    EXPECT_EQ(GdiSlotsTaken(before, GdiObjectsSignature(PROBES)), 0u);

    HBRUSH leaked = CreateSolidBrush(0); // the probe must see one object left behind
    EXPECT_EQ(GdiSlotsTaken(before, GdiObjectsSignature(PROBES)), 1u);
    DeleteObject(leaked);
    // The vectors end with this test, and TearDown clears only lpDib.
    PageStore.lpDibClear = PageStore.lpDibPrint = nullptr;
}

} // namespace
