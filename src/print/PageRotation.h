// The page turned a quarter turn for the printer, and framed for the default layout.
#pragma once
#include <cstdint>

// Colour index printed for unpainted paper: pure white in the page's colour table.
constexpr uint8_t COLOR_PRINT_WHITE = 56;

// lpSource is a bottom-up W x H page; lpTarget receives it as a bottom-up H x W image turned 90
// degrees counter-clockwise (the page's top-right corner becomes the top-left), paper as white.
void RotatePageForPrint(const uint8_t* lpSource, uint8_t* lpTarget, int W, int H);

// Copies the turned page (H x W) into lpFramed, (H + 2m) x (W + 2m) with m the default layout's
// frame, leaving the margin as it is: zero-filled, it prints as the black frame.
void FramePageForPrint(const uint8_t* lpRotated, uint8_t* lpFramed, int W, int H);
