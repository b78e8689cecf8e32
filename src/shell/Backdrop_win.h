// The screen around the book, where the display keeps a size other than 800x600.
#pragma once
#include <windows.h>

// Called once the display mode has been switched (or has failed to switch). On a screen of any
// other size than the book's, the main window moves to the middle of it over a backdrop that
// covers the whole screen in one calm dark colour; on an 800x600 screen nothing changes.
void PlaceBookOnScreen(HINSTANCE hInstance);
// Takes the backdrop away again, if there is one; from the main window's tear-down.
void RemoveBackdrop();
