#include "Screens.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "BmpFile.h"
#include "Faces.h"
#include "Frame.h"
#include "Svg.h"
#include "Texts.h"
#include "pages/ScreenLayout.h"
#include "pages/BookPages.h"
#include "version.h"

namespace {

const Rgb kDotGround{255, 236, 190}, kDot{250, 200, 120};

// The title strips: the book's name, then an alphabetical list of dinosaurs in which the five
// that have pages sit at the rows the page book shows. Those rows take their titles from the
// texts, each language's own name for its dinosaur in its own script; the other rows, which no
// page shows, keep the scientific names.
const char* const kListedNames[51] = {
    nullptr,           "Albertosaurus",
    nullptr,           "Ankylosaurus",
    "Apatosaurus",     "Archaeopteryx",
    "Baryonyx",        "Brachiosaurus",
    "Camarasaurus",    nullptr,
    "Chasmosaurus",    "Coelophysis",
    nullptr,           "Corythosaurus",
    "Deinonychus",     "Dilophosaurus",
    "Diplodocus",      "Dromaeosaurus",
    "Edmontosaurus",   "Gallimimus",
    "Giganotosaurus",  "Hadrosaurus",
    "Herrerasaurus",   "Iguanodon",
    "Kentrosaurus",    "Lambeosaurus",
    "Maiasaura",       "Megalosaurus",
    "Microraptor",     "Minmi",
    "Nodosaurus",      "Ornithomimus",
    "Oviraptor",       "Pachycephalosaurus",
    "Parasaurolophus", "Pentaceratops",
    "Plateosaurus",    "Polacanthus",
    nullptr,           "Psittacosaurus",
    "Saltasaurus",     "Spinosaurus",
    "Stegosaurus",     "Styracosaurus",
    "Therizinosaurus", "Triceratops",
    "Troodon",         "Tyrannosaurus",
    "Utahraptor",      "Velociraptor",
    nullptr,
};

// Each page's title in the texts; the title page's is the book's name.
const char* const kPageTitleKeys[PAGE_COUNT] = {
    "title:allosaurus",    "title:ceratosaurus",  "title:compsognathus",
    "title:protoceratops", "title:zephyrosaurus", "IDS_APPNAME",
};

std::string TitleAt(int row, const Language& language) {
    for (int page = 0; page < PAGE_COUNT; ++page)
        if (PageTitleRows[page] == row) return PageTitle(page, language);
    return kListedNames[row];
}

// In English the list is in order; each page's strip names its dinosaur, whose first eight
// letters name the page's file; strip 0, the book's name, belongs to the book's own title page.
void CheckTitles() {
    const Language& english = Languages().front();
    for (int r = 0; r < 51; ++r) {
        bool page = false;
        for (int p = 0; p < PAGE_COUNT; ++p)
            page = page || PageTitleRows[p] == r;
        if (page != (kListedNames[r] == nullptr) ||
            (r > 1 && TitleAt(r - 1, english) >= TitleAt(r, english))) {
            std::fprintf(stderr, "assetgen: the titles' list is wrong at row %d\n", r);
            std::exit(1);
        }
    }
    for (int page = 0; page < PAGE_COUNT; ++page) {
        const int row = PageTitleRows[page];
        const std::string file = PageFileNames[page], stem = file.substr(0, file.find('.'));
        std::string title = TitleAt(row, english);
        for (char& c : title)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (row != 0 && title.compare(0, stem.size(), stem) != 0) {
            std::fprintf(stderr, "assetgen: title row %d does not name page %s\n", row,
                         file.c_str());
            std::exit(1);
        }
    }
}

} // namespace

const std::string& PageTitle(int page, const Language& language) {
    return Text(kPageTitleKeys[page], language);
}

const char* PageTitleKey(int page) {
    return kPageTitleKeys[page];
}

namespace {

void WriteBorders(const Canvas& frame, const std::string& bmpDir) {
    // The top and bottom bars one above the other, the two sides side by side.
    constexpr int F = FRAME_WIDTH;
    constexpr SCREEN_RECT page = PAGE_RECT;
    Canvas topBottom(SCREEN_WIDTH, 2 * F), leftRight(2 * F, page.Height());
    for (int y = 0; y < F; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            topBottom.setPixel(x, y, frame.pixel(x, y));
            topBottom.setPixel(x, y + F, frame.pixel(x, y + page.bottom));
        }
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < F; ++x) {
            leftRight.setPixel(x, y, frame.pixel(x, y + page.top));
            leftRight.setPixel(x + F, y, frame.pixel(x + page.right, y + page.top));
        }
    WriteBmp24(topBottom, bmpDir + "/TopBottomBorder.bmp");
    WriteBmp24(leftRight, bmpDir + "/LeftRightBorder.bmp");
}

// Warm paper with a soft dot every 8 pixels, as the intro's background tiles lay it out.
void DotPaper(cairo_t* cr, int width, int height, double dim = 0) {
    SetColor(cr, Darker(kDotGround, dim));
    cairo_paint(cr);
    for (int y = 0; y < height; y += 8)
        for (int x = 0; x < width; x += 8)
            cairo_new_sub_path(cr), cairo_arc(cr, x + 4, y + 4, 1.8, 0, 2 * M_PI);
    SetColor(cr, Darker(kDot, dim));
    cairo_fill(cr);
}

// The intro's background tile: one soft dot on warm paper; the shadow tile is the same, darker.
void WriteDotTiles(const std::string& bmpDir) {
    for (int shadow = 0; shadow < 2; ++shadow) {
        Canvas tile(8, 8);
        DotPaper(tile.cr(), 8, 8, shadow ? 0.32 : 0.0);
        WriteBmp24(tile, bmpDir + (shadow ? "/DotPatternShadow.bmp" : "/DotPattern.bmp"));
    }
}

// Each title sits on a little cream label in the bottom of the frame, in each language whose
// titles differ.
void WriteTitles(const std::string& bmpDir) {
    CheckTitles();
    for (const Language& language : Languages()) {
        const std::string folder =
            PictureFolder(bmpDir, language,
                          {kPageTitleKeys[0], kPageTitleKeys[1], kPageTitleKeys[2],
                           kPageTitleKeys[3], kPageTitleKeys[4], kPageTitleKeys[5]});
        if (folder.empty()) continue;
        Canvas titles(140, 510);
        cairo_t* cr = titles.cr();
        SetColor(cr, WoodColor(400, 566, true));
        cairo_paint(cr);
        for (int r = 0; r < 51; ++r) {
            double y = 10.0 * r;
            RoundedRect(cr, 0.5, y + 0.5, 139, 9, 4.5);
            SetColor(cr, kCream);
            cairo_fill_preserve(cr);
            SetColor(cr, kInk);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            SetColor(cr, kInk);
            const std::string title = TitleAt(r, language);
            RequireFit(TextWidth(cr, title, 8.5), 132, title, "a title strip");
            CenteredText(cr, title, 70, y + 5, 8.5);
        }
        WriteBmp8(titles, folder + "/Titles.bmp");
    }
}

// The panel the intro pictures sit in, also the background of three dialogs: a wooden board
// with a cream sheet on it.
void WriteIntroBackground(const std::string& bmpDir) {
    constexpr int S = BOARD_SIZE;
    constexpr double R = BOARD_CORNER_RADIUS;
    Canvas board(S, S);
    cairo_t* cr = board.cr();
    // On the intro the board lies on the tiles' grid, so its corners continue the dots around it.
    DotPaper(cr, S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const double dx = std::max({R - x - 0.5, x + 0.5 - (S - R), 0.0});
            const double dy = std::max({R - y - 0.5, y + 0.5 - (S - R), 0.0});
            if (dx * dx + dy * dy <= R * R) board.setPixel(x, y, WoodColor(x + 17, y + 300, true));
        }
    RoundedRect(cr, 1.5, 1.5, S - 3, S - 3, R - 1.5);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, 9, 9, 342, 342, 8);
    SetColor(cr, kCream);
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(Rgb{222, 168, 104}, 0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    WriteBmp8(board, bmpDir + "/IntroBackGrd.bmp");
}

void WriteIntroPictures(const std::string& artDir, const std::string& bmpDir) {
    // The title page's scenery under the book's name, set with room to spare on both sides.
    Canvas picture(332, 212);
    RenderSvg(artDir + "/pages/title.svg", picture, SvgStyle::Scenery);
    {
        cairo_t* cr = picture.cr();
        cairo_save(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 52);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, "Pigmentia", &ext);
        cairo_move_to(cr, (332 - ext.width) / 2 - ext.x_bearing, 104);
        cairo_text_path(cr, "Pigmentia");
        SetColor(cr, kInk);
        cairo_set_line_width(cr, 4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        SetColor(cr, Rgb{255, 106, 106});
        cairo_fill(cr);
        // A sun in the sky's free corner, where the stars were.
        const double sx = 166, sy = 26, sr = 13;
        for (int ray = 0; ray < 8; ++ray) {
            const double a = ray * M_PI / 4;
            cairo_move_to(cr, sx + (sr + 4) * std::cos(a), sy + (sr + 4) * std::sin(a));
            cairo_line_to(cr, sx + (sr + 10) * std::cos(a), sy + (sr + 10) * std::sin(a));
        }
        SetColor(cr, Rgb{255, 196, 40});
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_arc(cr, sx, sy, sr, 0, 2 * M_PI);
        SetColor(cr, Rgb{255, 224, 90});
        cairo_fill_preserve(cr);
        SetColor(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_rectangle(picture.cr(), 1, 1, 330, 210);
    SetColor(picture.cr(), kInk);
    cairo_set_line_width(picture.cr(), 2);
    cairo_stroke(picture.cr());
    WriteBmp24(picture, bmpDir + "/IntroScr.bmp");

    for (const Language& language : Languages()) {
        const std::string folder =
            PictureFolder(bmpDir, language, {"picture:book-name", "IDS_VERSION", "IDS_RIGHTS"});
        if (folder.empty()) continue;
        Canvas caption(320, 55);
        cairo_t* cr = caption.cr();
        SetColor(cr, kCream);
        cairo_paint(cr);
        SetColor(cr, kInk);
        const std::string lines[3] = {Text("picture:book-name", language), VersionLine(language),
                                      RightsLine(language)};
        const double rows[3] = {14, 33, 46}, sizes[3] = {17, 10, 10};
        for (int i = 0; i < 3; ++i) {
            RequireFit(TextWidth(cr, lines[i], sizes[i], i == 0), 316, lines[i],
                       "the intro's caption");
            CenteredText(cr, lines[i], 160, rows[i], sizes[i], i == 0);
        }
        WriteBmp8(caption, folder + "/CopyRight.bmp");
    }
}

void PaperPanel(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 12);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    SetColor(cr, Rgb{120, 170, 220});
    cairo_set_line_width(cr, 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
}

void WriteDialogPictures(const std::string& bmpDir) {
    Canvas about(324, 265);
    SetColor(about.cr(), kCream);
    cairo_paint(about.cr());
    PaperPanel(about.cr(), 324, 265);
    WriteBmp8(about, bmpDir + "/AboutTextFrame.bmp");

    // Three option labels, each level with its radio button: the buttons are 24 pixels high at
    // dialog rows 106, 140 and 174, and this picture is shown from row 82.
    const char* const keys[4] = {"picture:print-question", "picture:print-normal",
                                 "picture:print-fails", "picture:print-last"};
    for (const Language& language : Languages()) {
        const std::string folder =
            PictureFolder(bmpDir, language, {keys[0], keys[1], keys[2], keys[3]});
        if (folder.empty()) continue;
        Canvas options(248, 133);
        cairo_t* cr = options.cr();
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        RoundedRect(cr, 4, 10, 240, 119, 8);
        SetColor(cr, Rgb{120, 170, 220});
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_rectangle(cr, 24, 0, 200, 20);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        SetColor(cr, kInk);
        const std::string& question = Text(keys[0], language);
        RequireFit(TextWidth(cr, question, 13, true), 196, question, "the printing options' title");
        CenteredText(cr, question, 124, 10, 13);
        const int buttonRows[3] = {106, 140, 174};
        for (int i = 0; i < 3; ++i) {
            const std::string& label = Text(keys[i + 1], language);
            RequireFit(TextWidth(cr, label, 12, true), 190, label, "a printing option's line");
            double y = buttonRows[i] - 82 + 12;
            cairo_move_to(cr, 46, y + 4.5);
            cairo_show_text(cr, label.c_str());
        }
        WriteBmp8(options, folder + "/PrintOptions.bmp");
    }
}

void WriteEnding(const std::string& artDir, const std::string& bmpDir) {
    Canvas ending(800, 600);
    cairo_t* cr = ending.cr();
    DotPaper(cr, 800, 600);

    Canvas scene(560, 390);
    RenderSvg(artDir + "/pages/allosaurus.svg", scene, SvgStyle::Colour);
    RoundedRect(cr, 114, 104, 572, 402, 14);
    SetColor(cr, Rgb{196, 140, 82});
    cairo_fill(cr);
    cairo_set_source_surface(cr, scene.surface(), 120, 110);
    cairo_paint(cr);
    cairo_rectangle(cr, 120, 110, 560, 390);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    WriteBmp24(ending, bmpDir + "/EndingScrn.bmp");

    // The words go over the dots above and below the scene, each in a strip of its own so that
    // the big picture is there once for all languages.
    for (const Language& language : Languages()) {
        const std::string folder =
            PictureFolder(bmpDir, language, {"picture:goodbye", "picture:see-you"});
        if (folder.empty()) continue;
        Canvas words(800, 600);
        cairo_t* wr = words.cr();
        cairo_set_source_surface(wr, ending.surface(), 0, 0);
        cairo_paint(wr);
        const std::string goodbye = Text("picture:goodbye", language),
                          seeYou = Text("picture:see-you", language);
        RequireFit(TextWidth(wr, goodbye, 64) + 8, ENDING_WORDS.width, goodbye,
                   "the ending screen");
        RequireFit(TextWidth(wr, seeYou, 26) + 4, ENDING_WORDS.width, seeYou, "the ending screen");
        OutlinedText(wr, goodbye, 400, 80, 64, Rgb{255, 204, 0});
        OutlinedText(wr, seeYou, 400, 536, 26, Rgb{255, 255, 255});
        Canvas top(ENDING_WORDS.width, ENDING_WORDS.topHeight);
        CopyPart(words, ENDING_WORDS.x, ENDING_WORDS.top, top);
        WriteBmp8(top, folder + "/EndingTop.bmp");
        Canvas bottom(ENDING_WORDS.width, ENDING_WORDS.bottomHeight);
        CopyPart(words, ENDING_WORDS.x, ENDING_WORDS.bottom, bottom);
        WriteBmp8(bottom, folder + "/EndingBottom.bmp");
    }
}

} // namespace

void WriteScreens(const Canvas& frame, const std::string& artDir, const std::string& bmpDir) {
    WriteBorders(frame, bmpDir);
    WriteDotTiles(bmpDir);
    WriteTitles(bmpDir);
    WriteIntroBackground(bmpDir);
    WriteIntroPictures(artDir, bmpDir);
    WriteDialogPictures(bmpDir);
    WriteEnding(artDir, bmpDir);
}
