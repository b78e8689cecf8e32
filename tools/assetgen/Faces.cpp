#include "Faces.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "BmpFile.h"
#include "Frame.h"
#include "Texts.h"
#include "controls/ControlLayout.h"
#include "pages/ColorTable.h"
#include "pages/PageFormat.h"
#include "resources/resource.h"

namespace {

// A word beside its picture: the room it keeps from the face's outline and the smallest size it
// may shrink to; a word under its picture: its size and room.
constexpr double BESIDE_MARGIN = 5.5, MIN_BESIDE_TEXT_SIZE = 11;
constexpr double STACKED_TEXT_SIZE = 10, STACKED_MARGIN = 4;

Rgb PaintColor(int k) {
    return Rgb{ColorTable[k].red, ColorTable[k].green, ColorTable[k].blue};
}

// Copies what lies behind a face at its place on the screen.
void Backdrop(Canvas& face, const Canvas& screen, Place at, int rowOffset = 0) {
    // rowOffset moves only the destination, so the same patch of screen can be laid into a lower
    // part of the face.
    for (int y = 0; y < face.height() - rowOffset && y + rowOffset < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            // Past the right or bottom edge of the screen, the last column or row is repeated.
            int sx = std::min(at.x + x, SCREEN_WIDTH - 1),
                sy = std::min(at.y + y, SCREEN_HEIGHT - 1);
            face.setPixel(x, y + rowOffset, screen.pixel(sx, sy));
        }
}

// Stroking uses up the current path, so a shape that also needs a fill must be filled first with
// cairo_fill_preserve.
void Outline(cairo_t* cr, double width) {
    SetColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void OutlinedText(cairo_t* cr, const std::string& word, double cx, double cy, double size,
                  const char* family = kBookFace) {
    cairo_save(cr);
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, word.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy + fext.ascent * 0.36);
    cairo_text_path(cr, word.c_str());
    SetColor(cr, kInk);
    cairo_set_line_width(cr, size / 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The face a word under its picture takes: the book's, or where that is too wide for the face the
// condensed cut, at the same size and so the same height as every other small face's word. Font
// lookup quietly falls back to another face when the condensed one is missing, which would set
// the word too wide: that stops the build with the package to install.
const char* StackedFace(cairo_t* cr, const std::string& word, double room) {
    if (Fits(TextWidth(cr, word, STACKED_TEXT_SIZE) + STACKED_TEXT_SIZE / 5, room))
        return kBookFace;
    if (TextWidth(cr, word, STACKED_TEXT_SIZE, true, kCondensedFace) >=
        TextWidth(cr, word, STACKED_TEXT_SIZE)) {
        std::fprintf(stderr,
                     "assetgen: \"%s\" needs %s Bold, which is not installed "
                     "(Debian: fonts-dejavu-extra)\n",
                     word.c_str(), kCondensedFace);
        std::exit(1);
    }
    return kCondensedFace;
}

const Rgb kRed{232, 84, 62}, kBlue{66, 142, 222}, kPurple{178, 104, 214}, kGreen{80, 180, 84},
    kOrange{246, 166, 35}, kTeal{38, 176, 170};

// The command buttons on the frame, in the order of their slots 1..6: their faces take the names,
// sizes and places the program's button layout gives them.
const struct {
    // A key into the texts, which WriteFaces looks up for each language.
    const char* word;
    Icon icon;
    Rgb color;
} kCommandLooks[COMMAND_SLOTS - 1] = {
    {"face:quit", Icon::Door, kRed},         {"face:print", Icon::Printer, kBlue},
    {"face:clear", Icon::Eraser, kPurple},   {"face:info", Icon::Info, kGreen},
    {"face:back", Icon::ArrowLeft, kOrange}, {"face:next", Icon::ArrowRight, kOrange},
};

// The buttons of the intro screen and the dialogs, on paper.
const ButtonFace kPaperButtons[] = {
    {"OKButtonUp", "OKButtonDown", 96, 46, "IDS_OK", Icon::Check, kGreen, false, {}},
    {"AboutUp", "AboutDown", 208, 46, "IDS_ABOUT", Icon::Info, kTeal, false, {}},
    {"PrintOptUp", "PrintOptDown", 208, 46, "IDS_PRINTOPTIONS", Icon::Printer, kBlue, false, {}},
    {"DoneBtnUp", "DoneBtnDown", 208, 46, "IDS_DONE", Icon::Check, kGreen, false, {}},
    {"QuitBtnUpEnd", "QuitBtnDnEnd", 96, 46, "face:bye", Icon::Door, kRed, false, {}},
};

std::vector<ButtonFace> AllButtons() {
    std::vector<ButtonFace> buttons;
    for (int i = 0; i < COMMAND_SLOTS - 1; ++i) {
        // Slot 0 of CommandButtons is passed over, while the names and looks count from 0: look 0,
        // the quit button, belongs to slot 1.
        const BUTTON_SLOT& slot = CommandButtons[i + 1];
        buttons.push_back({CommandFaceNames[i][0],
                           CommandFaceNames[i][1],
                           slot.nWidth,
                           slot.nHeight,
                           kCommandLooks[i].word,
                           kCommandLooks[i].icon,
                           kCommandLooks[i].color,
                           true,
                           {slot.x, slot.y}});
    }
    buttons.insert(buttons.end(), std::begin(kPaperButtons), std::end(kPaperButtons));
    return buttons;
}

} // namespace

// A chunky rounded button. Released it stands 4 pixels proud on its shadow; pressed it sits down
// on the shadow's place, darker, with the light now falling in from the top.
void DrawButton(const Canvas& screen, const ButtonFace& b, const std::string& word, bool pressed,
                const std::string& path) {
    Canvas face(b.width, b.height);
    if (b.onFrame)
        Backdrop(face, screen, b.at);
    else {
        SetColor(face.cr(), kCream);
        cairo_paint(face.cr());
    }
    cairo_t* cr = face.cr();
    const double lift = 4, r = 12;
    double x = 1.5, w = b.width - 3, h = b.height - 3 - lift, y = pressed ? 1.5 + lift : 1.5;
    if (!pressed) {
        RoundedRect(cr, x, y + lift, w, h, r);
        SetColor(cr, Darker(b.color, 0.45));
        cairo_fill_preserve(cr);
        Outline(cr, 2.5);
    }
    RoundedRect(cr, x, y, w, h, r);
    Rgb top = pressed ? Darker(b.color, 0.2) : Lighter(b.color, 0.35);
    Rgb bottom = pressed ? Lighter(b.color, 0.05) : b.color;
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(grad, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(grad, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, grad);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(grad);
    Outline(cr, 2.5);
    if (!pressed) { // a soft shine on the upper half
        RoundedRect(cr, x + 6, y + 3, w - 12, h * 0.35, h * 0.17);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    } else { // the rim's shadow inside the pushed-in face
        RoundedRect(cr, x + 2, y + 2, w - 4, 6, 3);
        SetColor(cr, Darker(b.color, 0.45), 0.35);
        cairo_fill(cr);
    }

    double cy = y + h / 2;
    // Picture and word keep clear of the face's outline, the word's own outline included. A word
    // too long for its face at the face's size makes the picture smaller first. On a wide face
    // (a dialog's or the parents' window's) that is all: its word is never drawn smaller, and one
    // that still does not fit stops the build. On a small face the word then gets smaller too,
    // down to MIN_BESIDE_TEXT_SIZE; a word longer still, and every word on the smallest faces,
    // stands under a small picture in the small faces' size (condensed where it needs to be).
    const bool wide = b.width > 150;
    double iconSize = h * 0.72, textSize = wide ? 15 : 14, gap = 5;
    const double room = w - 2 * BESIDE_MARGIN, smallest = wide ? textSize : MIN_BESIDE_TEXT_SIZE;
    auto beside = [&] { return iconSize + gap + TextWidth(cr, word, textSize) + textSize / 5; };
    while (b.width >= 70 && beside() > room && (iconSize > h * 0.6 || textSize > smallest)) {
        if (iconSize > h * 0.6)
            iconSize -= 0.5, gap = std::max(3.0, gap - 0.1);
        else
            textSize -= 0.25;
    }
    if (wide) RequireFit(beside(), room, word, std::string("the face ") + b.up);
    if (!wide && (b.width < 70 || beside() > room)) {
        const double stackedRoom = w - 2 * STACKED_MARGIN;
        const char* family = StackedFace(cr, word, stackedRoom);
        RequireFit(TextWidth(cr, word, STACKED_TEXT_SIZE, true, family) + STACKED_TEXT_SIZE / 5,
                   stackedRoom, word, std::string("the face ") + b.up);
        DrawIcon(cr, b.icon, b.width / 2.0, y + h * 0.36, h * 0.48);
        OutlinedText(cr, word, b.width / 2.0, y + h * 0.78, STACKED_TEXT_SIZE, family);
    } else {
        const double advance = TextWidth(cr, word, textSize);
        double left = (b.width - (iconSize + gap + advance)) / 2;
        DrawIcon(cr, b.icon, left + iconSize / 2, cy, iconSize);
        OutlinedText(cr, word, left + iconSize + gap + advance / 2, cy, textSize);
    }
    WriteBmp8(face, path);
}

namespace {

// A raised dish for tabs and swatches: rim lit from the top left, a shadow to the bottom right.
void DrawDish(cairo_t* cr, double cx, double cy, bool raised) {
    // Both branches leave the dish's circle as the current path for the one Outline call at the
    // end. The shadow's plain fill clears its own circle first, so it gets no outline.
    if (raised) {
        cairo_arc(cr, cx + 1.5, cy + 2, 20.5, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.45);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, 20.5, 0, 2 * M_PI);
        cairo_pattern_t* rim = cairo_pattern_create_linear(cx - 20, cy - 20, cx + 20, cy + 20);
        cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.98, 0.93);
        cairo_pattern_add_color_stop_rgb(rim, 1, 0.62, 0.55, 0.48);
        cairo_set_source(cr, rim);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(rim);
    } else {
        cairo_arc(cr, cx, cy, 20.5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
        cairo_fill_preserve(cr);
    }
    Outline(cr, 1.5);
}

// A paint blob: a round dab with a few soft bulges, in exactly its colour.
void DrawBlob(cairo_t* cr, double cx, double cy, double radius, Rgb color, int seed) {
    const int points = 64;
    for (int i = 0; i <= points; ++i) {
        double a = 2 * M_PI * i / points;
        // Whole numbers of waves, five and three to the turn, make the last point meet the first.
        // The radius changes by at most a tenth either way, so a blob of 16 reaches no further
        // than 17.6 and stays inside the dish of 20.5. The seed shifts the waves, giving different
        // seeds different shapes that are the same on every run.
        double wobble = 1 + 0.06 * std::sin(5 * a + seed) + 0.04 * std::sin(3 * a + 2 * seed);
        double px = cx + radius * wobble * std::cos(a), py = cy + radius * wobble * std::sin(a);
        i ? cairo_line_to(cr, px, py) : cairo_move_to(cr, px, py);
    }
    cairo_close_path(cr);
    SetColor(cr, color);
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(color, 0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Shine(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx - 7, cy - 8);
    cairo_scale(cr, 1.0, 0.6);
    cairo_arc(cr, 0, 0, 4, 0, 2 * M_PI);
    // Cairo transforms points as they are added, so the path stays a flat ellipse, 8 wide and 4.8
    // high, after the restore. The colour has to be set after it, or the restore would undo it.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
}

Place PlaceOf(const BUTTON_SLOT& slot) {
    return Place{slot.x, slot.y};
}

// Both looks of a 45-pixel button, one above the other; column 45 is never shown.
template <class Content>
void DrawTwoState(const Canvas& screen, Place at, const Content& content, const std::string& path) {
    Canvas face(46, 90);
    // The order matters: this call fills all 90 rows, and the next one overwrites rows 45 to 89
    // with the same patch of screen that lies behind the upper half.
    Backdrop(face, screen, at, 0);
    Backdrop(face, screen, at, 45);
    for (int half = 0; half < 2; ++half) {
        bool raised = half == 0;
        // The released dish is centred at row 22 and the pressed one at 22 + 45 + 1 = 68, one
        // pixel lower within its half.
        double cx = 22, cy = 22 + 45 * half + (raised ? 0 : 1);
        DrawDish(face.cr(), cx, cy, raised);
        content(face.cr(), cx, cy, raised);
    }
    WriteBmp8(face, path);
}

// The parents' pictures' parts, on the icons' 32-unit grid. A picture as the child coloured it:
// sky, a hill and a sun on a card; without `colours` only their outlines, as the book draws them.
void PictureCard(cairo_t* cr, double x, double y, double w, double h, bool colours) {
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, 2);
    SetColor(cr, colours ? Rgb{170, 214, 255} : Rgb{255, 255, 255});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.38, y + h);
    cairo_scale(cr, w * 0.62, h * 0.55);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    SetColor(cr, colours ? Rgb{96, 190, 80} : Rgb{255, 255, 255});
    cairo_fill_preserve(cr);
    Outline(cr, 1.6);
    cairo_arc(cr, x + w * 0.76, y + h * 0.3, h * 0.17, 0, 2 * M_PI);
    SetColor(cr, colours ? Rgb{255, 214, 60} : Rgb{255, 255, 255});
    cairo_fill_preserve(cr);
    Outline(cr, 1.6);
    cairo_restore(cr);
    RoundedRect(cr, x, y, w, h, 2);
    Outline(cr, 2.2);
}

// A white arrow pointing down, into the computer, its tip at (cx, tip).
void SaveArrow(cairo_t* cr, double cx, double tip) {
    cairo_move_to(cr, cx - 3.5, tip - 18);
    cairo_line_to(cr, cx + 3.5, tip - 18);
    cairo_line_to(cr, cx + 3.5, tip - 9);
    cairo_line_to(cr, cx + 8, tip - 9);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx - 8, tip - 9);
    cairo_line_to(cr, cx - 3.5, tip - 9);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    Outline(cr, 2.2);
}

} // namespace

void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 32.0, size / 32.0); // icons are drawn on a 32-unit grid around (0,0)
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto shape = [cr](Rgb fill) {
        SetColor(cr, fill);
        cairo_fill_preserve(cr);
        Outline(cr, 2.5);
    };
    switch (icon) {
    case Icon::Door:
        RoundedRect(cr, -10, -14, 20, 28, 3);
        shape(Rgb{160, 96, 48});
        RoundedRect(cr, -6, -10, 12, 9, 2);
        shape(Rgb{196, 132, 70});
        cairo_arc(cr, 5, 3, 2.2, 0, 2 * M_PI);
        shape(Rgb{255, 214, 60});
        break;
    case Icon::Printer:
        cairo_rectangle(cr, -8, -15, 16, 10);
        shape(Rgb{255, 255, 255});
        RoundedRect(cr, -14, -7, 28, 14, 3);
        shape(Rgb{150, 160, 176});
        cairo_rectangle(cr, -9, 3, 18, 11);
        shape(Rgb{255, 255, 255});
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, -5, 7 + 4 * i);
            cairo_line_to(cr, 5, 7 + 4 * i);
            SetColor(cr, i ? Rgb{60, 160, 230} : Rgb{240, 80, 80});
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        break;
    case Icon::Eraser:
        cairo_rotate(cr, -0.6);
        RoundedRect(cr, -14, -7, 28, 14, 3);
        shape(Rgb{255, 160, 190});
        cairo_rectangle(cr, 3, -7, 11, 14);
        shape(Rgb{90, 150, 230});
        break;
    case Icon::Info:
        cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
        shape(Rgb{255, 255, 255});
        cairo_arc(cr, 0, -7, 2.6, 0, 2 * M_PI);
        SetColor(cr, Rgb{40, 110, 200});
        cairo_fill(cr);
        RoundedRect(cr, -2.5, -2, 5, 12, 1.5);
        cairo_fill(cr);
        break;
    case Icon::ArrowLeft:
    case Icon::ArrowRight:
        if (icon == Icon::ArrowLeft) cairo_scale(cr, -1, 1);
        cairo_move_to(cr, -13, -5);
        cairo_line_to(cr, 1, -5);
        cairo_line_to(cr, 1, -13);
        cairo_line_to(cr, 15, 0);
        cairo_line_to(cr, 1, 13);
        cairo_line_to(cr, 1, 5);
        cairo_line_to(cr, -13, 5);
        cairo_close_path(cr);
        shape(Rgb{255, 255, 255});
        break;
    case Icon::Picture:
        PictureCard(cr, -15, -13, 22, 18, true);
        SaveArrow(cr, 8, 15);
        break;
    case Icon::PictureStack:
        PictureCard(cr, -8, -16, 20, 16, false);
        PictureCard(cr, -11.5, -12.5, 20, 16, false);
        PictureCard(cr, -15, -9, 22, 18, true);
        SaveArrow(cr, 9, 15);
        break;
    case Icon::DrawingBack: {
        // The book's drawing, its outlines on a white page, and a round arrow bringing it back.
        PictureCard(cr, -5, -10, 21, 18, false);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -9, 3, 7, 0.5 * M_PI, 1.5 * M_PI);
        Outline(cr, 7.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -9, 3, 7, 0.5 * M_PI, 1.5 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
        cairo_move_to(cr, -10, -10.5);
        cairo_line_to(cr, -2, -4);
        cairo_line_to(cr, -10, 2.5);
        cairo_close_path(cr);
        shape(Rgb{255, 255, 255});
        break;
    }
    case Icon::KeptBox: {
        // Three coloured pages standing in an open box.
        const Rgb sheets[3] = {{240, 96, 84}, {255, 214, 60}, {80, 160, 230}};
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, -7 + 7 * i, -4);
            cairo_rotate(cr, (i - 1) * 0.22);
            cairo_rectangle(cr, -5, -11, 10, 14);
            shape(sheets[i]);
            cairo_restore(cr);
        }
        cairo_move_to(cr, -15, -2);
        cairo_line_to(cr, 15, -2);
        cairo_line_to(cr, 13, 14);
        cairo_line_to(cr, -13, 14);
        cairo_close_path(cr);
        shape(Rgb{214, 160, 96});
        cairo_rectangle(cr, -6, 2, 12, 5);
        shape(Rgb{255, 246, 222});
        break;
    }
    case Icon::Check:
        cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
        shape(Rgb{255, 255, 255});
        cairo_move_to(cr, -8, 0);
        cairo_line_to(cr, -2, 7);
        cairo_line_to(cr, 9, -7);
        SetColor(cr, Rgb{40, 160, 60});
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
}

void WriteFaces(const Canvas& screen, const std::string& bmpDir) {
    for (const ButtonFace& b : AllButtons())
        for (const Language& language : Languages()) {
            const std::string folder = PictureFolder(bmpDir, language, {b.word});
            // An empty folder name skips both pictures of this button for this language.
            if (folder.empty()) continue;
            std::string word = Text(b.word, language);
            // Removed before the word is measured, so the sign takes no room on the face.
            word.erase(std::remove(word.begin(), word.end(), '&'), word.end());
            DrawButton(screen, b, word, false, folder + "/" + b.up + ".bmp");
            DrawButton(screen, b, word, true, folder + "/" + b.down + ".bmp");
        }
    // Tabs: a little wheel of eight of the group's colours.
    for (int g = 0; g < GROUP_COUNT; ++g) {
        auto wheel = [g](cairo_t* cr, double cx, double cy, bool raised) {
            const int slices = 8;
            for (int i = 0; i < slices; ++i) {
                // Slices start at the top and run clockwise, as cairo's y axis points down.
                double a0 = -M_PI / 2 + 2 * M_PI * i / slices, a1 = a0 + 2 * M_PI / slices;
                cairo_move_to(cr, cx, cy);
                cairo_arc(cr, cx, cy, 15, a0, a1);
                cairo_close_path(cr);
                // Integer division spreads the eight picks over the group's 28 colours, first and
                // last included: for group 0 they are colours 1, 4, 8, 12, 16, 20, 24 and 28.
                SetColor(cr, PaintColor(28 * g + 1 + i * 27 / (slices - 1)));
                cairo_fill(cr);
            }
            cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
            Outline(cr, 1.5);
            if (raised) Shine(cr, cx, cy);
        };
        DrawTwoState(screen, PlaceOf(GroupTabs[g]), wheel,
                     bmpDir + "/" + std::to_string(IDB_GROUP_FIRST + g) + ".bmp");
    }
    for (int k = COLOR_OUTLINE + 1; k < COLOR_PAPER; ++k) { // the paint colours
        auto blob = [k](cairo_t* cr, double cx, double cy, bool raised) {
            // k also serves as the seed, so both looks of a swatch have the same outline, a little
            // larger when pressed.
            DrawBlob(cr, cx, cy, raised ? 14.5 : 16, PaintColor(k), k);
            if (raised) Shine(cr, cx, cy);
        };
        // Colours SWATCH_COUNT apart share a place on the screen and so the same background. Paint
        // colours count from 1, hence the - 1 both here and in the file number.
        DrawTwoState(screen, PlaceOf(Swatches[(k - 1) % SWATCH_COUNT]), blob,
                     bmpDir + "/" + std::to_string(IDB_SWATCH_FIRST - 1 + k) + ".bmp");
    }
}
