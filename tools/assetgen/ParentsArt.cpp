#include "ParentsArt.h"

#include <algorithm>
#include <cstdio>

#include "AssetList.h"
#include "BmpFile.h"
#include "Faces.h"
#include "FileOut.h"
#include "Frame.h"
#include "parentswindow/ParentsButtons.h"
#include "parentswindow/ParentsIds.h"
#include "parentswindow/ParentsLayout.h"
#include "parentswindow/ParentsTexts.h"
#include "Screens.h"
#include "Texts.h"
#include "pages/BookPages.h"

namespace {

// The button faces in the order of ParentsButtons: their pictures and colours.
struct Look {
    Icon icon;
    Rgb color;
};
const Look kLooks[] = {
    {Icon::Picture, {66, 142, 222}},      // Save as picture...
    {Icon::PictureStack, {38, 176, 170}}, // Save all six...
    {Icon::ArrowRight, {246, 166, 35}},   // Use my own picture...
    {Icon::DrawingBack, {178, 104, 214}}, // Our drawing back
    {Icon::KeptBox, {226, 108, 160}},     // Kept colourings...
    {Icon::Info, {80, 180, 84}},          // Help
    {Icon::Check, {80, 180, 84}},         // Use this page
    {Icon::Check, {80, 180, 84}},         // Bring back
    {Icon::ArrowLeft, {246, 166, 35}},    // Back
    {Icon::Printer, {96, 104, 200}},      // Print...
};
static_assert(sizeof kLooks / sizeof kLooks[0] == PARENTS_BUTTON_COUNT, "a look for every button");

// A sunken well the size of r, a groove of dark wood around it.
void Well(cairo_t* cr, const PARENTS_RECT& r, double rim) {
    RoundedRect(cr, r.left - rim, r.top - rim, r.Width() + 2 * rim, r.Height() + 2 * rim, rim + 2);
    SetColor(cr, Darker(Rgb{170, 108, 56}, 0.45));
    cairo_fill(cr);
    cairo_rectangle(cr, r.left - 1.5, r.top - 1.5, r.Width() + 3, r.Height() + 3);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A page's title label; the window writes the title on it in the user's language.
void Label(cairo_t* cr, const PARENTS_RECT& r) {
    RoundedRect(cr, r.left, r.top, r.Width(), r.Height(), 6);
    SetColor(cr, kCream);
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void DrawBackground(Canvas& back) {
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            back.setPixel(x, y, WoodColor(x, y, true));
    cairo_t* cr = back.cr();
    for (int page = 0; page < PAGE_COUNT; ++page) {
        Well(cr, ThumbRect(page), 5);
        Label(cr, TitleRect(page));
    }
    Well(cr, VIEW_RECT, 7);
    const PARENTS_RECT& s = STATUS_RECT;
    RoundedRect(cr, s.left, s.top, s.Width(), s.Height(), 8);
    SetColor(cr, kCream);
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void WritePagesScript(const std::string& outDir) {
    std::string script = "// Written by tools/assetgen: the book's own drawings, for the parents' "
                         "program.\n";
    for (int page = 0; page < PAGE_COUNT; ++page)
        script += std::to_string(IDR_OUR_DRAWING + page) + " RCDATA \"pages/" +
                  PageFileNames[page] + "\"\n";
    ByteWriter out;
    out.bytes(script.data(), script.size());
    out.save(outDir + "/parents-pages.rc");
}

// The program's words: text t at PARENTS_TEXT_BASE + t, and the pages' titles.
void WriteStringsScript(const std::string& outDir) {
    WriteStringScript(outDir + "/parents-strings.rc", "the parents' program's words",
                      [](const Language& language) {
                          StringEntries entries;
                          for (int t = 0; t < PARENTS_TEXT_COUNT; ++t)
                              entries.emplace_back(std::to_string(PARENTS_TEXT_BASE + t),
                                                   Text(ParentsTextKeys[t], language));
                          for (int page = 0; page < PAGE_COUNT; ++page)
                              entries.emplace_back(std::to_string(IDS_PAGE_TITLE + page),
                                                   PageTitle(page, language));
                          return entries;
                      });
}

// "NAME value" lines of the places the tests look at on the screen.
void WriteLayout(const std::string& outDir) {
    std::string text;
    auto put = [&text](const std::string& name, int value) {
        text += name + " " + std::to_string(value) + "\n";
    };
    auto place = [&put](const std::string& name, const PARENTS_RECT& r) {
        put(name + "_LEFT", r.left);
        put(name + "_TOP", r.top);
    };
    put("PARENTS_WIDTH", PARENTS_WIDTH);
    put("PARENTS_HEIGHT", PARENTS_HEIGHT);
    put("THUMB_WIDTH", THUMB_WIDTH);
    put("THUMB_HEIGHT", THUMB_HEIGHT);
    for (int page = 0; page < PAGE_COUNT; ++page)
        place("THUMB_" + std::to_string(page), ThumbRect(page));
    put("VIEW_WIDTH", VIEW_WIDTH);
    put("VIEW_HEIGHT", VIEW_HEIGHT);
    place("VIEW", VIEW_RECT);
    put("KEPT_WIDTH", KEPT_WIDTH);
    put("KEPT_HEIGHT", KEPT_HEIGHT);
    for (int i = 0; i < KEPT_COLUMNS * KEPT_ROWS; ++i)
        place("KEPT_" + std::to_string(i), KeptRect(i));
    ByteWriter out;
    out.bytes(text.data(), text.size());
    out.save(outDir + "/parents-layout.txt");
}

} // namespace

void WriteParentsArt(const std::string& outDir) {
    ListInto("parents");
    const std::string dir = outDir + "/parents";
    // The background is drawn at the screen's size, which the faces take their corners from.
    Canvas back(SCREEN_WIDTH, SCREEN_HEIGHT);
    DrawBackground(back);
    Canvas client(PARENTS_WIDTH, PARENTS_HEIGHT);
    cairo_set_source_surface(client.cr(), back.surface(), 0, 0);
    cairo_paint(client.cr());
    WriteBmp24(client, dir + "/ParentsBack.bmp");
    for (int i = 0; i < PARENTS_BUTTON_COUNT; ++i) {
        const PARENTS_BUTTON& b = ParentsButtons[i];
        const PARENTS_RECT r = ButtonRect(b.slot);
        const std::string down = std::string(b.face) + "Dn";
        const char* key = ParentsTextKeys[b.word];
        const ButtonFace face{b.face,          down.c_str(), BUTTON_WIDTH,
                              BUTTON_HEIGHT,   key,          kLooks[i].icon,
                              kLooks[i].color, true,         Place{r.left, r.top}};
        for (const Language& language : Languages()) {
            const std::string folder = PictureFolder(dir, language, {key});
            if (folder.empty()) continue;
            DrawButton(back, face, Text(key, language), false, folder + "/" + b.face + ".bmp");
            DrawButton(back, face, Text(key, language), true, folder + "/" + down + ".bmp");
        }
    }
    WritePagesScript(outDir);
    WriteStringsScript(outDir);
    WriteLayout(outDir);
    ListInto("assets");
}
