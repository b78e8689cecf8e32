#include "sound/Waves_win.h"

#include "base/Winmm_win.h"

const void* lpWaveData[WAVE_COUNT + 1];

namespace {
HGLOBAL hWaveRes[WAVE_COUNT + 1]; // the loaded resources behind lpWaveData
} // namespace

// The data stay locked for the whole run: the system reads them while an asynchronous sound plays.
void LoadWaves(HINSTANCE hInstance) {
    for (int n = 1; n <= WAVE_COUNT; ++n) {
        HRSRC hResInfo = FindResourceA(hInstance, MAKEINTRESOURCEA(n), "WAVE");
        hWaveRes[n] = hResInfo ? LoadResource(hInstance, hResInfo) : nullptr;
        lpWaveData[n] = hWaveRes[n] ? LockResource(hWaveRes[n]) : nullptr;
    }
}

// A missing sound leaves a null slot: playing it stops what plays and plays nothing.
void PlayWave(int nSound) {
    Winmm::PlaySoundA(static_cast<LPCSTR>(lpWaveData[nSound]), nullptr, SND_ASYNC | SND_MEMORY);
}

void PlayWaveLoop(int nSound) {
    Winmm::PlaySoundA(static_cast<LPCSTR>(lpWaveData[nSound]), nullptr,
                      SND_ASYNC | SND_MEMORY | SND_LOOP);
}

void StopWave() {
    Winmm::PlaySoundA(nullptr, nullptr, 0);
}
