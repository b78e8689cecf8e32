// Placeholder sounds: silent.
#include "sound/Waves.h"

void LoadWaves(HINSTANCE) {}
void PlayWave(int) {}
void PlayWaveLoop(int) {}
void StopWave() {}
