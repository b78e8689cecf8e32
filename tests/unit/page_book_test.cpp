/*
 * Checks how the book looks for a page that loads, both on opening and on turning. A fake loader
 * takes a bit mask of loadable pages and notes each page asked for, so a case fixes the outcome
 * and also the exact order of attempts. The mask, the notes and the current page are globals that
 * each case sets afresh.
 */
#include "pages/BookPages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Which of the six page files load, and the order they were asked for.
unsigned nLoadable;
std::string tried;

// Bit i of the mask answers for page i: 0x3B is 111011 in binary, so only page 2 fails.
int FakeLoad(const char* path) {
    for (int i = 0; i < PAGE_COUNT; ++i) {
        if (std::strcmp(path, PageFileNames[i]) == 0) {
            tried += static_cast<char>('0' + i);
            return (nLoadable >> i) & 1;
        }
    }
    ADD_FAILURE() << path;
    return 0;
}

TEST(PageBook, OpensOnTheFirstPageThatLoadsWithoutWrappingAround) {
    struct Case {
        unsigned loadable;
        int result, page;
        const char* tried;
    } cases[] = {
        {0x3F, 1, 0, "0"},
        {0x3E, 1, 1, "01"},
        {0x20, 1, 5, "012345"},
        {0x00, 0, 0, "012345"},
    };
    for (const Case& c : cases) {
        nLoadable = c.loadable, tried.clear(), nCurrentPage = 0;
        EXPECT_EQ(FindFirstPage(FakeLoad), c.result) << c.loadable;
        if (c.result) {
            EXPECT_EQ(nCurrentPage, c.page) << c.loadable;
        }
        EXPECT_EQ(tried, c.tried) << c.loadable;
    }
}

// From page 2 with only page 2 loadable, a step forward tries 3, 4, 5, 0, 1 and then 2 itself,
// which counts as success. If all six fail, the current page stays.
TEST(PageBook, TurningSkipsPagesThatFailAndWrapsAroundBothWays) {
    struct Case {
        int from, step;
        unsigned loadable;
        int result, page;
        const char* tried;
    } cases[] = {
        {5, +1, 0x3F, 1, 0, "0"},      {0, -1, 0x3F, 1, 5, "5"},      {1, +1, 0x3B, 1, 3, "23"},
        {3, -1, 0x3B, 1, 1, "21"},     {2, +1, 0x04, 1, 2, "345012"}, {2, -1, 0x04, 1, 2, "105432"},
        {4, +1, 0x00, 0, 4, "501234"},
    };
    for (const Case& c : cases) {
        nLoadable = c.loadable, tried.clear(), nCurrentPage = c.from;
        EXPECT_EQ(TurnPage(c.step, FakeLoad), c.result) << c.from << " " << c.step;
        EXPECT_EQ(nCurrentPage, c.page) << c.from << " " << c.step;
        EXPECT_EQ(tried, c.tried) << c.from << " " << c.step;
    }
    EXPECT_EQ(PageTitleRows[3], 38);
    EXPECT_STREQ(PageFileNames[0], "ALLOSAUR.PG2");
}

} // namespace
