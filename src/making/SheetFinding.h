// A photo of a drawing: the sheet of paper found on the table it lies on, cut out and
// straightened (its four corners to a rectangle), and its light evened out, so that neither the
// table nor a shadow becomes ink.
#pragma once
#include "making/Picture.h"

// True when the picture shows a sheet lighter than what lies around it, on every side of it;
// `sheet` is then the sheet alone, straightened, grey, at most twice the page's size each way.
bool FindSheet(const Picture& picture, Picture& sheet);
