// The 800x600x32 full-screen display mode, taken at start-up and given back at shutdown.
#pragma once

// 1 when the mode was set; on failure the program runs on in the current mode.
int InitDirectDraw();
// Gives the previous mode back and releases DirectDraw; returns 0.
int ReleaseDirectDraw();
