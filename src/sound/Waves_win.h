// The 38 wave sounds, played from the executable's resources. The system plays one at a time:
// starting a sound ends the one before.
#pragma once
#include "sound/WaveNumbers.h"

#include <windows.h>

extern const void* lpWaveData[WAVE_COUNT + 1]; // slot n: the RIFF image of WAVE resource n

void LoadWaves(HINSTANCE hInstance);
void PlayWave(int nSound);
void PlayWaveLoop(int nSound);
void StopWave();
