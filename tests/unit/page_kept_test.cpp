// Kept colourings: their names, their order, at most ten per page with the oldest dropped (never
// the one just kept), other files in the folder left alone, and a folder that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "page_file_cases.h"
#include "pages/KeptPages.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

class KeptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = UniqueTempFolder("pigmentia-kept");
        fs::create_directories(folder);
        page = (folder / "ALLOSAUR.PG2").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> KeptNames() const {
        std::vector<std::string> names;
        for (const KEPT_PAGE& k : ListKept(page))
            names.push_back(fs::path(k.path).filename().string());
        return names;
    }

    fs::path folder;
    std::string page;
};

// A page file told apart by its first pixel byte.
std::vector<uint8_t> Numbered(int n) {
    std::vector<uint8_t> file = ColouredPage();
    file[PAGE_HEADER_BYTES] = static_cast<uint8_t>(n);
    return file;
}

TEST_F(KeptTest, NamesSayPageAndTimeAndTheTenNewestStay) {
    const KEPT_TIME t1530{2026, 12, 21, 15, 30}, t0905{2026, 12, 22, 9, 5};
    // Files of other pages, of other programs and a near miss are neither listed nor removed.
    fs::create_directories(folder / "Kept");
    const char* strangers[] = {"CERATOSA 2026-12-21 1530.PG2",     "ALLOSAUR.PG2",
                               "ALLOSAUR 2026-12-21 1531.PG2.bak", "ALLOSAUR 2026-12-21 153.PG2",
                               "ALLOSAUR 2026-12-21 1530 (1).PG2", "notes.txt"};
    for (const char* name : strangers)
        WriteAll(folder / "Kept" / name, {1, 2, 3});

    EXPECT_EQ(KeepPage(page, Numbered(1), t1530), folder / "Kept" / "ALLOSAUR 2026-12-21 1530.PG2");
    EXPECT_EQ(fs::path(KeepPage(page, Numbered(2), t1530)).filename(),
              "ALLOSAUR 2026-12-21 1530 (2).PG2");
    for (int n = 3; n <= 11; ++n)
        KeepPage(page, Numbered(n), t1530);
    // The eleventh dropped the first; in order "(10)" comes after "(9)".
    const std::vector<std::string> names = KeptNames();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "ALLOSAUR 2026-12-21 1530 (2).PG2");
    EXPECT_EQ(names[8], "ALLOSAUR 2026-12-21 1530 (10).PG2");
    EXPECT_EQ(names.back(), "ALLOSAUR 2026-12-21 1530 (11).PG2");
    const std::vector<KEPT_PAGE> kept = ListKept(page);
    EXPECT_EQ(ReadAll(kept.back().path), Numbered(11));
    EXPECT_EQ(kept.back().nCopy, 11);
    EXPECT_EQ(kept.back().time.minute, 30);

    // A later day sorts after, whatever its hour.
    KeepPage(page, Numbered(12), t0905);
    EXPECT_EQ(KeptNames().back(), "ALLOSAUR 2026-12-22 0905.PG2");
    EXPECT_EQ(KeptNames().front(), "ALLOSAUR 2026-12-21 1530 (3).PG2");

    // With the clock set back, the page just kept is the oldest by name, and still stays.
    const fs::path early = KeepPage(page, Numbered(13), {2020, 1, 1, 0, 0});
    EXPECT_EQ(ReadAll(early), Numbered(13));
    EXPECT_EQ(ListKept(page).size(), 10u);

    for (const char* name : strangers)
        EXPECT_TRUE(fs::exists(folder / "Kept" / name)) << name;
}

TEST_F(KeptTest, KeepsInOneMinuteNeverTakeADroppedNameAgain) {
    // Fourteen in a minute (a child clearing again and again): the ten that stay are the ten
    // newest, listed in the order they were kept.
    const KEPT_TIME t1530{2026, 12, 21, 15, 30};
    for (int n = 1; n <= 14; ++n)
        KeepPage(page, Numbered(n), t1530);
    const std::vector<KEPT_PAGE> kept = ListKept(page);
    ASSERT_EQ(kept.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ReadAll(kept[size_t(i)].path), Numbered(5 + i)) << i;
        EXPECT_EQ(kept[size_t(i)].nCopy, 5 + i) << i;
    }
    // A name beyond what a minute holds, made by hand, leaves no room: nothing more is kept.
    WriteAll(folder / "Kept" / "ALLOSAUR 2026-12-21 1530 (999999).PG2", Numbered(0));
    EXPECT_EQ(KeepPage(page, Numbered(15), t1530), "");
}

TEST_F(KeptTest, KeepingThatCannotWriteReturnsNothingAndLeavesThePage) {
    WriteAll(page, ColouredPage());
    WriteAll(folder / "Kept", {0}); // a file where the folder should be
    fs::path kept = "unchanged";
    EXPECT_EQ(KeepPageFile(page, {2026, 12, 21, 15, 30}, &kept), KEEP_FAILED);
    EXPECT_EQ(kept, "");
    EXPECT_EQ(ReadAll(page), ColouredPage());
    EXPECT_TRUE(ListKept(page).empty());
}

TEST_F(KeptTest, OnlyPagesThatHoldColouringAreKept) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file; // empty: no file at all
        KEEP_RESULT result;
    } cases[] = {
        {"no file", {}, KEEP_NOTHING},
        {"a pristine page", PristinePage(), KEEP_NOTHING},
        {"not a page", {'B', 'M', 0, 0}, KEEP_NOTHING},
        {"a coloured page", ColouredPage(), KEEP_DONE},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder / "Kept");
        fs::remove(page);
        if (!c.file.empty()) WriteAll(page, c.file);
        fs::path kept;
        EXPECT_EQ(KeepPageFile(page, {2026, 12, 21, 15, 30}, &kept), c.result) << c.what;
        EXPECT_EQ(ListKept(page).size(), c.result == KEEP_DONE ? 1u : 0u) << c.what;
        if (c.result == KEEP_DONE) {
            EXPECT_EQ(ReadAll(kept), c.file) << c.what;
        }
    }
}

TEST(KeptShare, CountsColouredPixelsAmongThoseThatAreNotOutline) {
    struct Case {
        uint32_t outline, coloured; // how many of each; the rest is paper
        int percent;
    } cases[] = {{1000, 0, 0},
                 {1000, 1, 1}, // a speck still shows
                 {PAGE_PIXEL_BYTES / 2, PAGE_PIXEL_BYTES / 4, 50},
                 {1000, PAGE_PIXEL_BYTES - 1001, 99}, // a pixel of paper left is not all
                 {1000, PAGE_PIXEL_BYTES - 1000, 100}};
    for (const Case& c : cases) {
        std::vector<uint8_t> pixels(PAGE_PIXEL_BYTES, COLOR_PAPER);
        std::fill_n(pixels.begin(), c.outline, COLOR_OUTLINE);
        std::fill_n(pixels.begin() + c.outline, c.coloured, 17);
        EXPECT_EQ(ColouredPercent(pixels.data()), c.percent) << c.coloured;
        EXPECT_EQ(HoldsColouring(pixels.data()), c.coloured > 0) << c.coloured;
    }
}

} // namespace
