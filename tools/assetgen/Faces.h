// Button faces: the command and dialog buttons (released and pressed), the eight colour-group
// tabs (bitmaps 91..98) and the 224 colour swatches (bitmap 100 + k shows paint colour k).
#pragma once
#include <string>
#include "Canvas.h"

// screen is the colouring screen's frame, which the faces sit on.
void WriteFaces(const Canvas& screen, const std::string& bmpDir);

// The little pictures on the buttons, also used by the dialog pictures.
enum class Icon { Door, Printer, Eraser, Info, ArrowLeft, ArrowRight, Check };
void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size);
