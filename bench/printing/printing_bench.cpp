// Prints, for each of the book's six pages as shipped, a coloured page and an own page made from a
// line drawing, how its outlines come out at five times its size: drawn from the page's pixels
// scaled up (as before) and from its outlines (now): the outline roughness (aim: at most 0.08),
// the ink's overlap with the page's scaled up (at least 0.75) and the share of regions whose
// centre keeps its colour (at least 98%). Then the time of a page on A4 at 300 dpi, of the sheet
// at the PDF printer's resolution as a print job renders it, and of the saved picture's PNG, as
// shares of what a parent should wait at most. Page files named on the command line are measured
// too, as they are.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "BestTime.h"
#include "crisp_measures.h"
#include "making/BookOutlines.h"
#include "making/CrispPage.h"
#include "making/PageMaking.h"
#include "making/PagePicture.h"
#include "pages/PageStore.h"

namespace {

constexpr int SCALE = 5;

// An own page: a drawing (the Protoceratops's, at three quarters of its size and shifted) made
// into a page as the parents' program makes an own picture into one.
void MakeOwnPage(const LoadedPage& from, LoadedPage& own) {
    const PaperMask paper = PaperOf(from.pixels);
    PaperMask drawing(paper.size(), 1);
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x) {
            const int sx = (x - 60) * 4 / 3, sy = (y - 40) * 4 / 3;
            if (sx >= 0 && sy >= 0 && sx < PAGE_WIDTH && sy < PAGE_HEIGHT)
                drawing[size_t(y) * PAGE_WIDTH + size_t(x)] =
                    paper[size_t(sy) * PAGE_WIDTH + size_t(sx)];
        }
    const MadePage made = MakePage(drawing, DEFAULT_GAP, DEFAULT_MIN_REGION, true);
    BuildPalette(own.store);
    own.pixels = PixelsOf(made.paper);
    own.store.lpDib = own.pixels.data();
}

void Figures(const char* name, const LoadedPage& page, PAGE_COLOURS colours) {
    const CrispPicture before = BlockyPage(page, SCALE);
    const std::vector<uint8_t> beforeInk = InkOf(before);
    const CrispPicture after = DrawCrispPage(page, OutlinesOfPage(page, BookDrawings()),
                                             PAGE_WIDTH * SCALE, PAGE_HEIGHT * SCALE, 0, colours);
    const std::vector<uint8_t> afterInk = InkOf(after);
    std::printf("%-22s roughness %.3f -> %.3f  ink overlap %.3f  colours kept %.1f%%\n", name,
                OutlineRoughness(beforeInk, before.width, before.height),
                OutlineRoughness(afterInk, after.width, after.height),
                InkOverlap(afterInk, page, SCALE),
                100 * RegionColoursKept(after, page, SCALE, colours));
}

} // namespace

int main(int argc, char** argv) {
    if (BookDrawings().size() != 6) return std::puts("the book's outlines are not built in"), 1;
    const char* files[] = {"ALLOSAUR.PG2", "CERATOSA.PG2", "COMPSOGN.PG2",
                           "PROTOCER.PG2", "ZEPHYROS.PG2", "BUY_ME2.PG2"};
    LoadedPage pages[6];
    for (int i = 0; i < 6; ++i) {
        const std::string path = std::string(PIGMENTIA_ASSET_DIR) + "/pages/" + files[i];
        if (!LoadPageFile(path, pages[i]).empty())
            return std::printf("cannot load %s\n", path.c_str()), 1;
    }
    std::printf("at %dx, from the pixels scaled up -> from the outlines:\n", SCALE);
    for (int i = 0; i < 6; ++i)
        Figures(files[i], pages[i], PAGE_COLOURS::BLANK);
    LoadedPage coloured, own;
    LoadPageFile(std::string(PIGMENTIA_ASSET_DIR) + "/pages/" + files[0], coloured);
    ColourEveryRegion(coloured);
    Figures("ALLOSAUR.PG2 coloured", coloured, PAGE_COLOURS::COLOURED);
    MakeOwnPage(pages[3], own);
    ColourEveryRegion(own);
    Figures("own page, coloured", own, PAGE_COLOURS::COLOURED);
    for (int i = 1; i < argc; ++i) { // page files of one's own, as they are
        LoadedPage extra;
        if (LoadPageFile(argv[i], extra).empty()) Figures(argv[i], extra, PAGE_COLOURS::COLOURED);
    }

    const double a4 = BestSeconds(5, [&] {
        DrawCrispPage(coloured, OutlinesOfPage(coloured, BookDrawings()), A4_300DPI_LONG,
                      A4_300DPI_SHORT, A4_300DPI_MARGIN, PAGE_COLOURS::COLOURED);
    });
    const double ownA4 = BestSeconds(5, [&] {
        DrawCrispPage(own, OutlinesOfPage(own, BookDrawings()), A4_300DPI_LONG, A4_300DPI_SHORT,
                      A4_300DPI_MARGIN, PAGE_COLOURS::COLOURED);
    });
    const double sheet = BestSeconds(5, [&] {
        DrawCrispSheet(coloured, OutlinesOfPage(coloured, BookDrawings()), 2479, 3508, 35,
                       PAGE_COLOURS::COLOURED);
    });
    const double png =
        BestSeconds(3, [&] { A4Png(coloured, OutlinesOfPage(coloured, BookDrawings())); });
    std::printf("a book page on A4 at 300 dpi:     %6.3f s, %.2f of the 0.5 s it may take\n", a4,
                a4 / 0.5);
    std::printf("an own page (traced) on A4:       %6.3f s, %.2f of 0.5 s\n", ownA4, ownA4 / 0.5);
    std::printf(
        "a sheet at the printer's 2479x3508: %5.3f s, %.2f of the 2 s before printing starts\n",
        sheet, sheet / 2);
    std::printf("the saved picture, drawn and PNG: %6.3f s, %.2f of 2 s\n", png, png / 2);
    return 0;
}
