#include "colouring/AnimationClock.h"

uint32_t dwLastFrameTime = 0;
uint32_t dwCurrentTime = 0;
uint32_t dwLoopStartTime = 0;
int bLoopSoundOn = 0;

namespace {
constexpr uint32_t LOOP_SOUND_DELAY = 450;
}

void StartAnimationClock(COLOURING_HOST& host) {
    bLoopSoundOn = 0;
    const uint32_t t = host.TickCount();
    dwLastFrameTime = dwCurrentTime = t;
    dwLoopStartTime = t + LOOP_SOUND_DELAY;
}

void DrawPacedFrame(COLOURING_HOST& host, int nLoopSound, bool bServeMessages) {
    while (dwCurrentTime - dwLastFrameTime < 1) {
        if (bServeMessages) host.DispatchWaitingMessage();
        dwCurrentTime = host.TickCount();
    }
    dwLastFrameTime = dwCurrentTime;
    // Compared as a difference, so that the counter wrapping around after 49.7 days neither starts
    // the loop at once nor keeps it from starting.
    if (!bLoopSoundOn && static_cast<int32_t>(dwCurrentTime - dwLoopStartTime) > 0) {
        host.PlayWaveLoop(nLoopSound);
        bLoopSoundOn = 1;
    }
    host.DrawPage();
}

void EndAnimation(COLOURING_HOST& host) {
    host.DrawPage();
    if (bLoopSoundOn) host.StopWave();
}
