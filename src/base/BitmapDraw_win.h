// Drawing named bitmap resources: a picture at a point, and the up or down face of a button.
#pragma once
#include <windows.h>

// A bitmap resource as the resource stores it, a device-independent bitmap: loading it needs no
// conversion to the display's format, which takes several times as long; null if it is missing.
HBITMAP LoadPicture(const char* name);

// Draws the bitmap resource at (x, y) at its own size; returns TRUE.
BOOL DrawNamedBitmap(HDC hdc, const char* name, int x, int y);

// Owner-draw: the nameDown bitmap when the item is pressed, else nameUp, at (0,0) at its own size.
// Returns FALSE.
BOOL DrawButtonBitmap(const DRAWITEMSTRUCT* pDrawItem, const char* nameDown, const char* nameUp);
