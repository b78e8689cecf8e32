// The picture frame of the colouring screen: four 70-pixel strips around the page.
#pragma once
#include <windows.h>

void DrawBorder(HDC hdc);
