// A read picture as every reader fills it: brightness over paper for every pixel, and colour on a
// grid no larger than twice the page only for pictures that have colour.
#include <gtest/gtest.h>

#include "making/Picture.h"
#include "pages/PageFormat.h"

namespace {

struct ROWS_CASE {
    const char* what;
    PIXEL_LAYOUT layout;
    int channels, width, height;
    bool coloured;
    uint8_t pixel[4];       // every pixel but the first of each row
    uint8_t first[4];       // the first pixel of each row
    uint8_t grey;           // the brightness over paper of `pixel`
    int step;               // 0: no colour kept
    uint8_t firstColour[3]; // the colour kept of `first`
};

TEST(Picture, RowsGiveBrightnessAndColourOnlyWhereThePictureHasColour) {
    const ROWS_CASE cases[] = {
        {"grey file", PIXELS_GREY, 1, 10, 4, false, {90}, {90}, 90, 0, {}},
        {"grey with alpha, half clear",
         PIXELS_GREY_ALPHA,
         2,
         10,
         4,
         false,
         {0, 128},
         {0, 128},
         127,
         0,
         {}},
        {"colour file of grey pixels",
         PIXELS_RGB,
         3,
         10,
         4,
         true,
         {70, 70, 70},
         {70, 70, 70},
         70,
         0,
         {}},
        {"red on blue", PIXELS_RGB, 3, 10, 4, true, {0, 0, 255}, {255, 0, 0}, 29, 1, {255, 0, 0}},
        {"clear red is paper",
         PIXELS_RGBA,
         4,
         10,
         4,
         true,
         {0, 0, 255, 255},
         {255, 0, 0, 0},
         29,
         1,
         {255, 255, 255}},
        {"Windows' order",
         PIXELS_BGRA,
         4,
         10,
         4,
         true,
         {255, 0, 0, 255},
         {0, 0, 255, 255},
         29,
         1,
         {255, 0, 0}},
        {"Windows' order, opaque",
         PIXELS_BGR,
         3,
         10,
         4,
         true,
         {255, 0, 0},
         {0, 0, 255},
         29,
         1,
         {255, 0, 0}},
        {"a photo three times the page",
         PIXELS_RGB,
         3,
         3 * PAGE_WIDTH,
         3 * PAGE_HEIGHT,
         true,
         {0, 0, 255},
         {0, 255, 0},
         29,
         2,
         {0, 255, 0}},
    };
    for (const ROWS_CASE& c : cases) {
        Picture picture;
        StartPicture(picture, c.width, c.height, c.coloured);
        std::vector<uint8_t> row(size_t(c.width * c.channels));
        for (int x = 0; x < c.width; ++x)
            std::copy(x ? c.pixel : c.first, (x ? c.pixel : c.first) + c.channels,
                      &row[size_t(x * c.channels)]);
        for (int y = c.height - 1; y >= 0; --y) // in any order
            KeepRow(picture, y, row.data(), c.layout);
        FinishPicture(picture);
        ASSERT_EQ(picture.grey.size(), size_t(c.width * c.height)) << c.what;
        EXPECT_EQ(picture.grey.back(), c.grey) << c.what;
        EXPECT_EQ(picture.colourStep, c.step) << c.what;
        if (!c.step) {
            EXPECT_TRUE(picture.colour.empty()) << c.what;
            continue;
        }
        EXPECT_LE(picture.colourWidth, 2 * PAGE_WIDTH) << c.what;
        EXPECT_LE(picture.colourHeight, 2 * PAGE_HEIGHT) << c.what;
        EXPECT_EQ(picture.colourWidth, (c.width + c.step - 1) / c.step) << c.what;
        ASSERT_EQ(picture.colour.size(),
                  size_t(picture.colourWidth) * size_t(picture.colourHeight) * 3)
            << c.what;
        const size_t lastRow = size_t(picture.colourHeight - 1) * size_t(picture.colourWidth) * 3;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(picture.colour[lastRow + size_t(k)], c.firstColour[k]) << c.what;
    }
}

} // namespace
