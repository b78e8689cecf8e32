// Button faces: the command and dialog buttons (released and pressed), the eight colour-group
// tabs (bitmaps 91..98) and the 224 colour swatches (bitmap 100 + k shows paint colour k).
#pragma once
#include <string>
#include "Canvas.h"

// screen is the colouring screen's frame, which the faces sit on.
void WriteFaces(const Canvas& screen, const std::string& bmpDir);

// The little pictures on the buttons, also used by the dialog pictures. The parents' window has
// its own: a coloured picture going into the computer (Picture, PictureStack for all six), a line
// drawing coming back onto its page (DrawingBack), and a box of coloured pages (KeptBox).
enum class Icon {
    Door,
    Printer,
    Eraser,
    Info,
    ArrowLeft,
    ArrowRight,
    Check,
    Picture,
    PictureStack,
    DrawingBack,
    KeptBox
};
void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size);

// Where a face is shown, so that its corners can take the frame's wood behind it.
struct Place {
    int x, y;
};

struct ButtonFace {
    const char* up;
    const char* down;
    int width, height;
    const char*
        word; // its key in the texts; a button's text from the string table shows without its "&"
    Icon icon;
    Rgb color;
    bool onFrame; // on the colouring screen's frame, else on a dialog's paper
    Place at;     // on the frame only
};

// A chunky rounded button with its picture and word, released or pressed, written to path.
void DrawButton(const Canvas& screen, const ButtonFace& b, const std::string& word, bool pressed,
                const std::string& path);
