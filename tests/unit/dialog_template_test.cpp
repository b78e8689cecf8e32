/*
 * Writes dialog templates into memory, reads them back field by field and compares them with
 * worked numbers and with the sizes of the bitmaps the dialogs show. Build fills the control
 * lists, has WriteDialogTemplate write one dialog into a zeroed Block, and passes the bytes to
 * Parse, which walks them with a TemplateReader. The tests then look at the parsed header and
 * items, and go back to the control lists for the string ids, which a template does not carry. The
 * last two tests use their own small inputs instead of the program's tables.
 */
#include "asset_files.h"
#include "screens/DialogTables.h"
#include "screens/DialogTemplate.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads a template back the way the dialog manager does.
struct TemplateReader {
    // The reader knows no length, so the block must hold a complete template: Parse goes wherever
    // the counts and string ends lead it.
    const uint8_t* base;
    size_t at = 0;

    // Joins two bytes, low one first, so a word can be read at any offset whatever its alignment.
    uint16_t Word() {
        const uint16_t v = static_cast<uint16_t>(base[at] | base[at + 1] << 8);
        at += 2;
        return v;
    }
    uint32_t Dword() {
        // The low word is read in a statement of its own because the operands of | have no fixed
        // order, and each Word() moves the position.
        const uint32_t low = Word();
        return low | uint32_t{Word()} << 16;
    }
    // The closing zero word is consumed but not kept, so an empty string takes two bytes and the
    // position ends on the next field.
    std::u16string String() {
        std::u16string s;
        for (uint16_t c = Word(); c; c = Word())
            s += static_cast<char16_t>(c);
        return s;
    }
};

struct ParsedItem {
    // Counted from the start of the block, after padding, so that a test can check the alignment.
    size_t offset;
    uint32_t style, exStyle;
    uint16_t x, y, cx, cy, id;
    std::u16string windowClass, text;
    uint16_t creationData;
};

struct ParsedTemplate {
    uint32_t style, exStyle;
    uint16_t count, x, y, cx, cy;
    std::u16string menu, windowClass, title;
    // Stays 0, and the face stays empty, when the style has no font.
    uint16_t pointSize = 0;
    std::u16string face;
    size_t headerEnd;
    std::vector<ParsedItem> items;
    size_t end;
};

ParsedTemplate Parse(const uint8_t* block) {
    TemplateReader r{block};
    ParsedTemplate t;
    t.style = r.Dword();
    t.exStyle = r.Dword();
    t.count = r.Word();
    t.x = r.Word();
    t.y = r.Word();
    t.cx = r.Word();
    t.cy = r.Word();
    t.menu = r.String();
    t.windowClass = r.String();
    t.title = r.String();
    // 0x40 is DS_SETFONT. Without that bit no font fields exist, and reading them would swallow
    // the start of the first item.
    if (t.style & 0x40) {
        t.pointSize = r.Word();
        t.face = r.String();
    }
    // Taken before the first item's padding, so it is the exact length of the header.
    t.headerEnd = r.at;
    for (int i = 0; i < t.count; ++i) {
        // Items start on multiples of four: from 26, (26 + 3) & ~3 = 28. A header or item that
        // already ends on such a multiple gets no padding.
        r.at = (r.at + 3) & ~size_t{3};
        ParsedItem item;
        item.offset = r.at;
        item.style = r.Dword();
        item.exStyle = r.Dword();
        item.x = r.Word();
        item.y = r.Word();
        item.cx = r.Word();
        item.cy = r.Word();
        item.id = r.Word();
        item.windowClass = r.String();
        item.text = r.String();
        // This word is the size of the data that would follow it. Nothing is skipped here, so
        // Parse suits only items whose size is 0.
        item.creationData = r.Word();
        t.items.push_back(item);
    }
    // No padding is added after the last item; Build expects the writer's returned end to be this
    // same offset.
    t.end = r.at;
    return t;
}

// The alignment makes an offset that is a multiple of four an address that is one too, so the
// parser's rounding agrees with rounding done on pointers.
struct Block {
    alignas(8) uint8_t bytes[DIALOG_TEMPLATE_BYTES] = {};
};

ParsedTemplate Build(int index, unsigned baseX, unsigned baseY, Block& block) {
    // Has to come before ControlDefLists is read. Doing it on every call lets each test run alone
    // or in any order.
    InitControlDefLists();
    const uint8_t* end =
        WriteDialogTemplate(block.bytes, DialogDefs[index], ControlDefLists[index], baseX, baseY);
    ParsedTemplate t = Parse(block.bytes);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void.
    EXPECT_EQ(static_cast<size_t>(end - block.bytes), t.end) << "dialog " << index;
    return t;
}

} // namespace

// Sizes are the table's numbers times 8 / baseX across and 16 / baseY down. At 10x20 the ending
// dialog's 400 by 300 becomes 320 by 240; at 8x16 the numbers come out unchanged.
TEST(DialogTemplate, HeaderSizesScaleWithTheBaseUnitsAndTruncatePositionStaysAsGiven) {
    struct Case {
        int index;
        unsigned baseX, baseY;
        uint16_t cx, cy, count;
    } cases[] = {
        {DLG_OPTIONS, 8, 16, 180, 180, 3},      {DLG_PRINTOPTIONS, 8, 16, 180, 180, 4},
        {DLG_ABOUT, 8, 16, 180, 180, 9},        {DLG_ENDING, 8, 16, 400, 300, 1},
        {DLG_OPTIONS, 10, 20, 144, 144, 3},     {DLG_ENDING, 10, 20, 320, 240, 1},
        {DLG_PRINTOPTIONS, 7, 15, 205, 192, 4}, // 180 * 8 / 7 = 205.7, 180 * 16 / 15 = 192
    };
    for (const Case& c : cases) {
        Block block;
        const ParsedTemplate t = Build(c.index, c.baseX, c.baseY, block);
        SCOPED_TRACE(testing::Message()
                     << "dialog " << c.index << " at " << c.baseX << "x" << c.baseY);
        EXPECT_EQ(t.style, 0x80000000u); // WS_POPUP alone: no caption, border or font
        EXPECT_EQ(t.exStyle, 0u);
        EXPECT_EQ(t.count, c.count);
        EXPECT_EQ(t.x, 0);
        EXPECT_EQ(t.y, 0);
        EXPECT_EQ(t.cx, c.cx);
        EXPECT_EQ(t.cy, c.cy);
        EXPECT_EQ(t.menu, u"");
        EXPECT_EQ(t.windowClass, u"");
        EXPECT_EQ(t.title, u"");
        // 18 bytes of fixed fields and three empty strings of 2 bytes each make 24.
        EXPECT_EQ(t.headerEnd, 24u) << "nothing follows the title without DS_SETFONT";
    }
}

TEST(DialogTemplate, ItemsAreAlignedInListOrderWithConvertedRectangles) {
    // A text the program takes from the string table is empty in the table and named by its
    // string id, which the program's own words replace before the template is written.
    struct Expect {
        uint16_t id, x, y, cx, cy;
        // 0x50000000 is WS_CHILD with WS_VISIBLE; the low digit is the button type, 0xB for
        // owner-drawn and 4 for a radio button.
        uint32_t style;
        const char16_t* windowClass;
        const char16_t* text;
        // Stays 0 for an item whose table entry names no string.
        uint16_t textId = 0;
    };
    struct Case {
        int index;
        unsigned baseX, baseY;
        std::vector<Expect> items;
    } cases[] = {
        {DLG_OPTIONS,
         8,
         16,
         {{1, 39, 124, 104, 23, 0x5000000B, u"BUTTON", u"", IDS_DONE},
          {110, 39, 35, 104, 23, 0x5000000B, u"BUTTON", u"", IDS_ABOUT},
          {111, 39, 68, 104, 23, 0x5000000B, u"BUTTON", u"", IDS_PRINTOPTIONS}}},
        // 39 * 8 / 10 = 31.2, 53 * 16 / 20 = 42.4, 105 * 8 / 10 = 84, 12 * 16 / 20 = 9.6
        {DLG_PRINTOPTIONS,
         10,
         20,
         {{112, 31, 42, 84, 9, 0x50000004, u"BUTTON", u""},
          {113, 31, 56, 84, 9, 0x50000004, u"BUTTON", u""},
          {114, 31, 69, 84, 9, 0x50000004, u"BUTTON", u""},
          {1, 51, 120, 38, 18, 0x5000000B, u"BUTTON", u"", IDS_OK}}},
        {DLG_ENDING, 8, 16, {{1, 177, 272, 48, 23, 0x5000000B, u"BUTTON", u"", IDS_OK}}},
    };
    for (const Case& c : cases) {
        Block block;
        const ParsedTemplate t = Build(c.index, c.baseX, c.baseY, block);
        // Stops here on a wrong count, since the loop indexes both lists by the same i.
        ASSERT_EQ(t.items.size(), c.items.size()) << "dialog " << c.index;
        for (size_t i = 0; i < c.items.size(); ++i) {
            const ParsedItem& got = t.items[i];
            const Expect& want = c.items[i];
            SCOPED_TRACE(testing::Message() << "dialog " << c.index << " item " << i);
            EXPECT_EQ(got.offset % 4, 0u);
            EXPECT_EQ(got.id, want.id);
            EXPECT_EQ(got.style, want.style) << "WS_CHILD added to the table's style";
            EXPECT_EQ(got.exStyle, 0u);
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.cx, want.cx);
            EXPECT_EQ(got.cy, want.cy);
            EXPECT_EQ(got.windowClass, want.windowClass);
            EXPECT_EQ(got.text, want.text);
            // The string id is not part of the template, so it is read from the table; items keep
            // the list's order, which makes entry i the source of item i.
            EXPECT_EQ(ControlDefLists[c.index][i].textId, want.textId);
            EXPECT_EQ(got.creationData, 0);
        }
    }
}

TEST(DialogTemplate, AboutLinesAreCentredStaticsInListOrder) {
    Block block;
    const ParsedTemplate t = Build(DLG_ABOUT, 8, 16, block);
    // The order is part of the check: 2510 comes before 2509, so sorting the list by id would
    // fail.
    const uint16_t ids[] = {2500, 2501, 2502, 2503, 2506, 2507, 2510, 2509, 1};
    ASSERT_EQ(t.items.size(), std::size(ids));
    for (size_t i = 0; i < t.items.size(); ++i)
        EXPECT_EQ(t.items[i].id, ids[i]) << i;
    // The low digit 3 is SS_ICON, and the text of such a static names the icon resource instead of
    // words to show.
    EXPECT_EQ(t.items[0].style, 0x50000003u);
    EXPECT_EQ(t.items[0].text, u"HUEIcon");
    EXPECT_EQ(ControlDefLists[DLG_ABOUT][1].textId, IDS_ABOUTTITLE);
    EXPECT_EQ(ControlDefLists[DLG_ABOUT][2].textId, IDS_VERSION);
    // Leaves out the icon at 0 and the button at 8; the lines between them span the full 180 units
    // so that centring works across the whole dialog.
    for (size_t i = 1; i <= 7; ++i) {
        EXPECT_EQ(t.items[i].windowClass, u"STATIC") << i;
        EXPECT_EQ(t.items[i].style, 0x50000001u) << i;
        EXPECT_EQ(t.items[i].x, 0) << i;
        EXPECT_EQ(t.items[i].cx, 180) << i;
        EXPECT_EQ(t.items[i].cy, 9) << i;
        // Each line has either its own text or a string id, never both and never neither.
        EXPECT_EQ(t.items[i].text.empty(), ControlDefLists[DLG_ABOUT][i].textId != 0) << i;
    }
}

// Each dialog is a picture: shown at the base units its table is written for (a dialog unit is a
// quarter of baseX and an eighth of baseY pixels), the dialog is the size of its background
// picture and each owner-drawn button the size of the faces the dialog draws it with.
TEST(DialogTemplate, DialogsAndTheirButtonsAreTheSizeOfTheirPictures) {
    struct Case {
        int index;
        const char* background;
        std::vector<std::pair<uint16_t, const char*>> faces; // owner-drawn button id, face
    } cases[] = {
        {DLG_OPTIONS, "IntroBackGrd", {{1, "DoneBtnUp"}, {110, "AboutUp"}, {111, "PrintOptUp"}}},
        {DLG_PRINTOPTIONS, "IntroBackGrd", {{1, "OKButtonUp"}}},
        {DLG_ABOUT, "IntroBackGrd", {{1, "OKButtonUp"}}},
        {DLG_ENDING, "EndingScrn", {{1, "QuitBtnUpEnd"}}},
    };
    const unsigned baseX = 8, baseY = 16;
    auto pixels = [&](uint16_t cx, uint16_t cy) {
        // At 8x16 one unit is two pixels each way, so 180 by 180 units is 360 by 360 pixels.
        // Multiplying first keeps the division from dropping a remainder too early.
        return std::pair<int, int>{cx * baseX / 4, cy * baseY / 8};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << c.index);
        Block block;
        const ParsedTemplate t = Build(c.index, baseX, baseY, block);
        const BitmapFile background(AssetPath(std::string("bmp/") + c.background + ".bmp"));
        ASSERT_TRUE(background.valid);
        EXPECT_EQ(pixels(t.cx, t.cy), (std::pair<int, int>{background.width, background.height}));
        size_t nOwnerDrawn = 0;
        for (const ParsedItem& item : t.items) {
            // The low four bits hold the button type, so the mask removes the window style bits
            // before the comparison. Radio buttons and statics have no face and are passed over.
            if (item.windowClass != u"BUTTON" || (item.style & 0xF) != 0xB)
                continue; // BS_OWNERDRAW
            ++nOwnerDrawn;
            // Remains null if the list above has no entry for this id, which fails the test before
            // the name is used.
            const char* face = nullptr;
            for (const auto& [id, name] : c.faces)
                if (id == item.id) face = name;
            ASSERT_NE(face, nullptr) << "button " << item.id << " has no face";
            const BitmapFile bmp(AssetPath(std::string("bmp/") + face + ".bmp"));
            ASSERT_TRUE(bmp.valid) << face;
            EXPECT_EQ(pixels(item.cx, item.cy), (std::pair<int, int>{bmp.width, bmp.height}))
                << face;
            // The right and bottom edges must not pass the picture's. For the ending dialog's
            // button they are (177 + 48) * 2 = 450 and (272 + 23) * 2 = 590, within 800 by 600.
            const auto [right, bottom] = pixels(item.x + item.cx, item.y + item.cy);
            EXPECT_TRUE(right <= background.width && bottom <= background.height)
                << face << " inside the dialog";
        }
        // The loop proves that every owner-drawn button has a face; equal counts also catch a
        // listed face whose button has gone from the table.
        EXPECT_EQ(nOwnerDrawn, c.faces.size());
    }
}

TEST(DialogTemplate, FontFollowsTheTitleOnlyWithSetFontAndAnEmptyListGivesNoItems) {
    // One zeroed entry is the end mark by itself, so the list has no controls.
    const CONTROL_DEF empty[] = {{}};
    struct Case {
        uint32_t style;
        bool hasFont;
    } cases[] = {{0x80000000u | DS_SETFONT_STYLE, true}, {0x80000000u, false}};
    for (const Case& c : cases) {
        // At 10x20 the size becomes 100 * 8 / 10 = 80 by 50 * 16 / 20 = 40, while the position 5,
        // 7 is written as given.
        const DIALOG_DEF dialog = {c.style, 5, 7, 100, 50, u"", u"", u"Hi", 9, u"Arial"};
        Block block;
        const uint8_t* end = WriteDialogTemplate(block.bytes, dialog, empty, 10, 20);
        const ParsedTemplate t = Parse(block.bytes);
        SCOPED_TRACE(c.hasFont ? "DS_SETFONT" : "no font");
        EXPECT_EQ(t.count, 0);
        EXPECT_EQ(t.x, 5);
        EXPECT_EQ(t.y, 7);
        EXPECT_EQ(t.cx, 80);
        EXPECT_EQ(t.cy, 40);
        EXPECT_EQ(t.title, u"Hi");
        // 18 header bytes, two empty strings, "Hi" and its end, then 2 + 12 font bytes or none.
        EXPECT_EQ(end - block.bytes, c.hasFont ? 42 : 28);
        if (c.hasFont) {
            EXPECT_EQ(t.pointSize, 9);
            EXPECT_EQ(t.face, u"Arial");
        }
    }
}

TEST(DialogTemplate, AlignDwordRoundsUpToTheNextMultipleOfFour) {
    // Aligned itself, so rounding an address gives the same result as rounding its index.
    alignas(4) uint8_t bytes[12];
    const int cases[][2] = {{0, 0}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 8}, {8, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(AlignDword(bytes + c[0]), bytes + c[1]) << c[0];
}
