// The numbers of the 38 wave sounds, as the resource script numbers them.
#pragma once

enum : int {
    WAVE_FILL_FIRST = 1, // 1..34 start a flood fill
    WAVE_FILL_LAST = 34,
    WAVE_FILL_LOOP = 35,
    WAVE_WIPE_LOOP = 36,
    WAVE_WIPE_START = 37,
    WAVE_CLICK = 38, // a colour group or swatch is chosen
    WAVE_COUNT = 38,
};
