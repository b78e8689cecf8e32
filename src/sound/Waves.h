// The 38 wave sounds, played from the executable's resources.
#pragma once
#include <windows.h>

enum : int {
    WAVE_FILL_FIRST = 1,
    WAVE_FILL_LAST = 34,
    WAVE_FILL_LOOP = 35,
    WAVE_WIPE_LOOP = 36,
    WAVE_WIPE_START = 37,
    WAVE_CLICK = 38,
};

void LoadWaves(HINSTANCE hInstance);
void PlayWave(int nSound);
void PlayWaveLoop(int nSound);
void StopWave();
