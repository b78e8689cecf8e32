#include "pages/PageMemory.h"
#include "pages/PageStore.h"
#include "page_file_cases.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class PageFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pixels.assign(PAGE_PIXEL_BYTES, 0);
        scratch.assign(PAGE_PIXEL_BYTES, 0);
        store.lpDib = pixels.data();
        store.lpDibClear = scratch.data();
        BuildPalette(store);
    }

    std::vector<uint8_t> pixels, scratch;
    PAGE_STORE store;
};

TEST_F(PageFileTest, PristinePageLoadsAsColouredPageAndSavesToLoadBackTheSame) {
    PAGE_MEMORY_SOURCE pristine(PristinePage());
    ASSERT_EQ(LoadPageFrom(store, pristine), 1);

    EXPECT_EQ(+store.bmfPage.bfType, PAGE_FILE_TYPE);
    EXPECT_EQ(+store.bmfPage.bfSize, 304678u);
    EXPECT_EQ(store.bmfPage.BlankFlag(), PAGE_NOT_BLANK);
    EXPECT_EQ(+store.bmfPage.bfReserved2, 0x1234);
    EXPECT_EQ(+store.bmfPage.bfOffBits, 1078u);
    // The headers are packed: their fields are compared by value (unary +), never bound.
    const PAGE_INFO_HEADER& h = store.bmiPage.bmiHeader;
    EXPECT_EQ(+h.biBitCount, 8);
    EXPECT_EQ(+h.biSizeImage, 303600u);
    EXPECT_EQ(+h.biClrUsed, 0u);
    EXPECT_EQ(+h.biClrImportant, 2u);
    EXPECT_EQ(+h.biXPelsPerMeter, 2835);
    EXPECT_EQ(+h.biYPelsPerMeter, 2836);
    for (int i = 0; i < 256; ++i) {
        const PAGE_RGBQUAD& c = store.bmiPage.bmiColors[i];
        EXPECT_EQ((c.rgbRed << 16) | (c.rgbGreen << 8) | c.rgbBlue,
                  (PagePalette[i].red << 16) | (PagePalette[i].green << 8) | PagePalette[i].blue)
            << i;
    }
    // The fourth bytes are what the file held there: the one-bit palette, then pixel data.
    EXPECT_EQ(+store.bmiPage.bmiColors[1].rgbReserved, 0);
    EXPECT_EQ(+store.bmiPage.bmiColors[2].rgbReserved, pristine.bytes[54 + 2 * 4 + 3]);

    int wrong = 0;
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x)
            wrong += store.lpDib[(PAGE_HEIGHT - 1 - y) * PAGE_WIDTH + x] !=
                     (IsOutline(x, y) ? COLOR_OUTLINE : COLOR_PAPER);
    EXPECT_EQ(wrong, 0);

    PAGE_MEMORY_SINK saved;
    ASSERT_EQ(WritePageFile(saved, store.bmfPage, store.bmiPage, store.lpDib), 1);
    ASSERT_EQ(saved.bytes.size(), 304678u);
    const PAGE_FILE_HEADER bmfLoaded = store.bmfPage;
    const PAGE_INFO bmiLoaded = store.bmiPage;
    const std::vector<uint8_t> pixelsLoaded(store.lpDib, store.lpDib + PAGE_PIXEL_BYTES);

    SetUp();
    PAGE_MEMORY_SOURCE reread(saved.bytes);
    ASSERT_EQ(LoadPageFrom(store, reread), 1);
    EXPECT_EQ(std::memcmp(&store.bmfPage, &bmfLoaded, sizeof store.bmfPage), 0);
    EXPECT_EQ(std::memcmp(&store.bmiPage, &bmiLoaded, sizeof store.bmiPage), 0);
    EXPECT_EQ(std::memcmp(store.lpDib, pixelsLoaded.data(), PAGE_PIXEL_BYTES), 0);
}

// The book has one palette. A coloured page keeps its header and its pixels as stored, but its
// colour table, whatever a damage made of it, is the palette's (the fourth bytes as read), so the
// page shows and saves in the book's colours.
TEST_F(PageFileTest, ColouredPageKeepsItsHeaderAndPixelsAndShowsInThePalette) {
    struct Case {
        const char* what;
        uint8_t (*entryByte)(int offset, uint8_t stored);
    } cases[] = {
        {"colours no palette has", [](int, uint8_t stored) { return stored; }},
        {"zeroed", [](int, uint8_t) { return uint8_t{0}; }},
        {"random", [](int offset, uint8_t) { return uint8_t((offset * 2654435761u) >> 13); }},
        {"inverted", [](int, uint8_t stored) { return uint8_t(~stored); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = ColouredPage();
        for (int i = 0; i < 1024; ++i)
            file[54 + i] = c.entryByte(i, file[54 + i]);
        PAGE_MEMORY_SOURCE source(file);
        ASSERT_EQ(LoadPageFrom(store, source), 1) << c.what;
        EXPECT_EQ(std::memcmp(&store.bmfPage, file.data(), 14), 0) << c.what;
        EXPECT_EQ(std::memcmp(&store.bmiPage.bmiHeader, file.data() + 14, 40), 0) << c.what;
        EXPECT_EQ(std::memcmp(store.lpDib, file.data() + PAGE_HEADER_BYTES, PAGE_PIXEL_BYTES), 0)
            << c.what;

        std::vector<uint8_t> expected = file;
        for (int i = 0; i < 256; ++i) {
            expected[54 + 4 * i] = PagePalette[i].blue;
            expected[54 + 4 * i + 1] = PagePalette[i].green;
            expected[54 + 4 * i + 2] = PagePalette[i].red;
        }
        EXPECT_EQ(std::memcmp(store.bmiPage.bmiColors, expected.data() + 54, 1024), 0) << c.what;
        PAGE_MEMORY_SINK saved;
        ASSERT_EQ(WritePageFile(saved, store.bmfPage, store.bmiPage, store.lpDib), 1) << c.what;
        EXPECT_EQ(saved.bytes, expected) << c.what;
    }
}

TEST_F(PageFileTest, FileTheStoreCannotHoldIsRefusedAndTheStoreKeepsItsPage) {
    PAGE_MEMORY_SOURCE held(PristinePage());
    ASSERT_EQ(LoadPageFrom(store, held), 1);
    store.lpDib[1234] = 77; // a stroke of colour the child made
    const PAGE_FILE_HEADER bmfHeld = store.bmfPage;
    const PAGE_INFO bmiHeld = store.bmiPage;
    const std::vector<uint8_t> pixelsHeld(store.lpDib, store.lpDib + PAGE_PIXEL_BYTES);

    for (const BadPage& c : kBadPages) {
        std::vector<uint8_t> file = c.pristine ? PristinePage() : ColouredPage();
        c.damage(file);
        PAGE_MEMORY_SOURCE source(file);
        EXPECT_EQ(LoadPageFrom(store, source), 0) << c.what;
        EXPECT_EQ(std::memcmp(&store.bmfPage, &bmfHeld, sizeof store.bmfPage), 0) << c.what;
        EXPECT_EQ(std::memcmp(&store.bmiPage, &bmiHeld, sizeof store.bmiPage), 0) << c.what;
        EXPECT_EQ(std::memcmp(store.lpDib, pixelsHeld.data(), PAGE_PIXEL_BYTES), 0) << c.what;
    }
}

TEST_F(PageFileTest, OnlyAColouredPageIsWrittenAndItsOffsetsDescribeTheFileWritten) {
    PAGE_MEMORY_SINK nothing;
    EXPECT_EQ(WritePageFile(nothing, store.bmfPage, store.bmiPage, store.lpDib), 0)
        << "no page loaded yet";
    EXPECT_TRUE(nothing.bytes.empty());

    // A readable page whose pixels sat behind a gap: saved, they follow the headers directly.
    std::vector<uint8_t> file = ColouredPage();
    file.insert(file.begin() + PAGE_HEADER_BYTES, 100, 0);
    Put<uint32_t>(file, 10, PAGE_HEADER_BYTES + 100);
    Put<uint32_t>(file, 2, static_cast<uint32_t>(file.size()));
    PAGE_MEMORY_SOURCE gap(file);
    ASSERT_EQ(LoadPageFrom(store, gap), 1);
    PAGE_MEMORY_SINK saved;
    ASSERT_EQ(WritePageFile(saved, store.bmfPage, store.bmiPage, store.lpDib), 1);
    ASSERT_EQ(saved.bytes.size(), PAGE_FILE_BYTES);
    EXPECT_EQ(Get<uint32_t>(saved.bytes, 2), PAGE_FILE_BYTES);
    EXPECT_EQ(Get<uint32_t>(saved.bytes, 10), PAGE_HEADER_BYTES);
    PAGE_MEMORY_SOURCE reread(saved.bytes);
    ASSERT_EQ(LoadPageFrom(store, reread), 1);
    EXPECT_EQ(store.lpDib[0], 1);
}

// Fields that say nothing the page can be drawn wrong by: the file size, a size of the pixel data
// or a number of colours left to their default, a gap before the pixels. Such a page loads, and
// its first save writes the form the program always writes.
TEST_F(PageFileTest, ToleratedHeadersLoadAndSaveInTheFormTheProgramWrites) {
    struct Case {
        const char* what;
        bool pristine;
        void (*vary)(std::vector<uint8_t>&);
    } cases[] = {
        {"pristine, biSizeImage and biClrUsed 0", true,
         [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 34, 0), Put<uint32_t>(f, 46, 0); }},
        {"pristine, bfSize 0", true, [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 2, 0); }},
        {"pristine, pixels behind a gap", true,
         [](std::vector<uint8_t>& f) { MovePixels(f, 200); }},
        {"coloured, biSizeImage 0 and biClrUsed 256", false,
         [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 34, 0), Put<uint32_t>(f, 46, 256); }},
        {"coloured, bfSize one too many", false,
         [](std::vector<uint8_t>& f) { Put<uint32_t>(f, 2, PAGE_FILE_BYTES + 1); }},
    };
    for (const Case& c : cases) {
        PAGE_MEMORY_SOURCE unvaried(c.pristine ? PristinePage() : ColouredPage());
        ASSERT_EQ(LoadPageFrom(store, unvaried), 1) << c.what;
        const std::vector<uint8_t> pixelsRead(store.lpDib, store.lpDib + PAGE_PIXEL_BYTES);
        std::memset(store.lpDib, 0, PAGE_PIXEL_BYTES);
        std::vector<uint8_t> file = unvaried.bytes;
        c.vary(file);
        PAGE_MEMORY_SOURCE source(file);
        ASSERT_EQ(LoadPageFrom(store, source), 1) << c.what;
        EXPECT_EQ(std::memcmp(store.lpDib, pixelsRead.data(), PAGE_PIXEL_BYTES), 0) << c.what;

        PAGE_MEMORY_SINK saved;
        ASSERT_EQ(WritePageFile(saved, store.bmfPage, store.bmiPage, store.lpDib), 1) << c.what;
        ASSERT_EQ(saved.bytes.size(), PAGE_FILE_BYTES) << c.what;
        EXPECT_EQ(Get<uint32_t>(saved.bytes, 2), PAGE_FILE_BYTES) << c.what;
        EXPECT_EQ(Get<uint32_t>(saved.bytes, 10), PAGE_HEADER_BYTES) << c.what;
        EXPECT_EQ(Get<uint16_t>(saved.bytes, 28), 8) << c.what;
        EXPECT_EQ(Get<uint32_t>(saved.bytes, 34), PAGE_PIXEL_BYTES) << c.what;
        EXPECT_EQ(Get<uint32_t>(saved.bytes, 46), 0u) << c.what;
        PAGE_MEMORY_SOURCE reread(saved.bytes);
        ASSERT_EQ(LoadPageFrom(store, reread), 1) << c.what;
        EXPECT_EQ(std::memcmp(store.lpDib, pixelsRead.data(), PAGE_PIXEL_BYTES), 0) << c.what;
    }
}

TEST_F(PageFileTest, EveryPageOfTheBookLoadsWithOutlinesAndPaperOnly) {
    for (const char* name : {"ALLOSAUR.PG2", "CERATOSA.PG2", "COMPSOGN.PG2", "PROTOCER.PG2",
                             "ZEPHYROS.PG2", "BUY_ME2.PG2"}) {
        const std::string path = std::string(PIGMENTIA_ASSET_DIR) + "/pages/" + name;
        FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr) << path;
        std::vector<uint8_t> bytes(400000);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
        PAGE_MEMORY_SOURCE source(bytes);
        ASSERT_EQ(LoadPageFrom(store, source), 1) << name;
        size_t outline = 0, paper = 0, other = 0;
        for (uint32_t i = 0; i < PAGE_PIXEL_BYTES; ++i)
            ++(store.lpDib[i] == COLOR_OUTLINE ? outline
               : store.lpDib[i] == COLOR_PAPER ? paper
                                               : other);
        EXPECT_EQ(other, 0u) << name;
        EXPECT_GT(outline, 0u) << name;
        EXPECT_GT(paper, outline) << name;
    }
}

TEST(ExpandBits, MostSignificantBitFirstSetBitsArePaper) {
    const uint8_t bits[] = {0xA0, 0x01};
    uint8_t out[16];
    ExpandBits(bits, out, 16);
    const uint8_t expected[16] = {225, 0, 225, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 225};
    EXPECT_EQ(std::memcmp(out, expected, 16), 0);
}

TEST(PagePalette, ColourTableThenBlackThenWhiteAtTheTop) {
    PAGE_STORE store;
    BuildPalette(store);
    for (int i = 0; i < 256; ++i) {
        const COLOR_ENTRY want = i < nColorCount ? ColorTable[i]
                                 : i == 255      ? COLOR_ENTRY{255, 255, 255, 0}
                                                 : COLOR_ENTRY{0, 0, 0, 0};
        EXPECT_EQ(std::memcmp(&PagePalette[i], &want, 3), 0) << i;
        EXPECT_EQ(+store.bmiPage.bmiColors[i].rgbBlue, want.blue) << i;
        EXPECT_EQ(+store.bmiPage.bmiColors[i].rgbGreen, want.green) << i;
        EXPECT_EQ(+store.bmiPage.bmiColors[i].rgbRed, want.red) << i;
    }
}

} // namespace
