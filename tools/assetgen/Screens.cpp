#include "Screens.h"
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
// that have pages sit at the rows the page book shows.
const char* const kTitles[51] = {
    "Pigmentia",      "Albertosaurus", "Allosaurus",    "Ankylosaurus",       "Apatosaurus",
    "Archaeopteryx",  "Baryonyx",      "Brachiosaurus", "Camarasaurus",       "Ceratosaurus",
    "Chasmosaurus",   "Coelophysis",   "Compsognathus", "Corythosaurus",      "Deinonychus",
    "Dilophosaurus",  "Diplodocus",    "Dromaeosaurus", "Edmontosaurus",      "Gallimimus",
    "Giganotosaurus", "Hadrosaurus",   "Herrerasaurus", "Iguanodon",          "Kentrosaurus",
    "Lambeosaurus",   "Maiasaura",     "Megalosaurus",  "Microraptor",        "Minmi",
    "Nodosaurus",     "Ornithomimus",  "Oviraptor",     "Pachycephalosaurus", "Parasaurolophus",
    "Pentaceratops",  "Plateosaurus",  "Polacanthus",   "Protoceratops",      "Psittacosaurus",
    "Saltasaurus",    "Spinosaurus",   "Stegosaurus",   "Styracosaurus",      "Therizinosaurus",
    "Triceratops",    "Troodon",       "Tyrannosaurus", "Utahraptor",         "Velociraptor",
    "Zephyrosaurus",
};

// Each page's strip names its dinosaur, whose first eight letters name the page's file; strip 0,
// the book's name, belongs to the book's own title page.
void CheckTitles() {
    for (int r = 2; r < 51; ++r)
        if (std::string(kTitles[r - 1]) >= kTitles[r]) {
            std::fprintf(stderr, "assetgen: titles out of order at row %d\n", r);
            std::exit(1);
        }
    for (int page = 0; page < PAGE_COUNT; ++page) {
        const int row = PageTitleRows[page];
        const std::string file = PageFileNames[page], stem = file.substr(0, file.find('.'));
        std::string title = kTitles[row];
        for (char& c : title)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (row != 0 && title.compare(0, stem.size(), stem) != 0) {
            std::fprintf(stderr, "assetgen: title row %d does not name page %s\n", row,
                         file.c_str());
            std::exit(1);
        }
    }
}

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

// The intro's background tile: one soft dot on warm paper; the shadow tile is the same, darker.
void WriteDotTiles(const std::string& bmpDir) {
    for (int shadow = 0; shadow < 2; ++shadow) {
        Canvas tile(8, 8);
        double dim = shadow ? 0.32 : 0.0;
        SetColor(tile.cr(), Darker(kDotGround, dim));
        cairo_paint(tile.cr());
        cairo_arc(tile.cr(), 4, 4, 1.8, 0, 2 * M_PI);
        SetColor(tile.cr(), Darker(kDot, dim));
        cairo_fill(tile.cr());
        WriteBmp24(tile, bmpDir + (shadow ? "/DotPatternShadow.bmp" : "/DotPattern.bmp"));
    }
}

// Each title sits on a little cream label in the bottom of the frame.
void WriteTitles(const std::string& bmpDir) {
    CheckTitles();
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
        CenteredText(cr, kTitles[r], 70, y + 5, 8.5);
    }
    WriteBmp8(titles, bmpDir + "/Titles.bmp");
}

// The panel the intro pictures sit in, also the background of three dialogs: a wooden board
// with a cream sheet on it.
void WriteIntroBackground(const std::string& bmpDir) {
    Canvas board(360, 360);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 360; ++x)
            board.setPixel(x, y, WoodColor(x + 17, y + 300, true));
    cairo_t* cr = board.cr();
    RoundedRect(cr, 1.5, 1.5, 357, 357, 10);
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
    Canvas picture(332, 212);
    RenderSvg(artDir + "/pages/title.svg", picture, SvgStyle::Colour);
    cairo_rectangle(picture.cr(), 1, 1, 330, 210);
    SetColor(picture.cr(), kInk);
    cairo_set_line_width(picture.cr(), 2);
    cairo_stroke(picture.cr());
    WriteBmp24(picture, bmpDir + "/IntroScr.bmp");

    for (const Language& language : Languages()) {
        const std::string folder =
            PictureFolder(bmpDir, language, {"picture:book-name", "IDS_VERSION"});
        if (folder.empty()) continue;
        Canvas caption(320, 55);
        cairo_t* cr = caption.cr();
        SetColor(cr, kCream);
        cairo_paint(cr);
        SetColor(cr, kInk);
        const std::string lines[3] = {Text("picture:book-name", language), VersionLine(language),
                                      PIGMENTIA_COPYRIGHT_TEXT};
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
    SetColor(cr, kDotGround);
    cairo_paint(cr);
    for (int y = 0; y < 600; y += 8)
        for (int x = 0; x < 800; x += 8)
            cairo_new_sub_path(cr), cairo_arc(cr, x + 4, y + 4, 1.8, 0, 2 * M_PI);
    SetColor(cr, kDot);
    cairo_fill(cr);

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
