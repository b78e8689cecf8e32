// The wooden picture frame around the page, drawn once at screen size; the border bitmaps are cut
// from it, and the faces of the buttons that sit on it take their corners from it.
#pragma once
#include "Canvas.h"

#include "pages/ScreenLayout.h"

void DrawFrame(Canvas& screen);

// The wood's own colour, for pictures that should look made of the same material.
Rgb WoodColor(int x, int y, bool alongX);
