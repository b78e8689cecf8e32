#include "print/PrintGeometry.h"

#include <gtest/gtest.h>

TEST(PrintGeometry, StretchedLayoutsTakeThreeQuartersOfTheHeightCentredAcross) {
    struct Case {
        int32_t xPage, yPage, pictureW, pictureH;
        STRETCHED_PLACEMENT want; // xLeft, yTop, destW, destH
    } cases[] = {
        {4800, 6600, 468, 668, {666, 825, 3467, 4950}}, // the default: 3467.96 truncates
        {4800, 6600, 466, 666, {668, 825, 3463, 4950}}, // the first alternative
        {2479, 3508, 468, 668, {318, 438, 1843, 2631}}, // the PDF printer of the tests
        {2479, 3508, 466, 666, {319, 438, 1840, 2631}},
        // Wider and higher than 32767 pixels: placed as on a smaller printer.
        {40000, 60000, 468, 668, {4237, 7500, 31526, 45000}},
    };
    for (const Case& c : cases) {
        const STRETCHED_PLACEMENT got =
            PlaceStretchedPicture(c.xPage, c.yPage, c.pictureW, c.pictureH);
        SCOPED_TRACE(testing::Message() << c.xPage << "x" << c.yPage << ", picture " << c.pictureW
                                        << "x" << c.pictureH);
        EXPECT_EQ(got.xLeft, c.want.xLeft);
        EXPECT_EQ(got.yTop, c.want.yTop);
        EXPECT_EQ(got.destW, c.want.destW);
        EXPECT_EQ(got.destH, c.want.destH);
    }
}

TEST(PrintGeometry, TiledLayoutUsesTheLargestWholeScaleWithinNineTenthsClamped) {
    struct Case {
        int32_t xPage, yPage;
        TILED_PLACEMENT want; // s, xLeft, yTop
    } cases[] = {
        {2400, 3175, {4, 268, 255}},        {4800, 6600, {8, 536, 636}},
        {1000, 1500, {3, -199, -249}},      // raised to the smallest scale, overhanging the area
        {12000, 16000, {20, 1340, 1340}},   // limited to the largest scale
        {2479, 3508, {4, 307, 422}},        // the PDF printer of the tests
        {50000, 70000, {20, 20340, 28340}}, // beyond 32767 pixels
    };
    for (const Case& c : cases) {
        const TILED_PLACEMENT got = PlaceTiledPicture(c.xPage, c.yPage, 466, 666);
        SCOPED_TRACE(testing::Message() << c.xPage << "x" << c.yPage);
        EXPECT_EQ(got.s, c.want.s);
        EXPECT_EQ(got.xLeft, c.want.xLeft);
        EXPECT_EQ(got.yTop, c.want.yTop);
    }
}
