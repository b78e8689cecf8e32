// The pace of the fill and the wipe: one frame per change of the tick counter at most, and the
// looping sound from the first frame that comes more than 450 ms after the start.
#pragma once
#include "colouring/ColouringHost.h"

#include <cstdint>

extern uint32_t dwLastFrameTime; // tick at the last frame drawn
extern uint32_t dwCurrentTime;   // last tick read
extern uint32_t dwLoopStartTime; // start of the run plus 450
extern int bLoopSoundOn;         // the looping sound has been started in this run

void StartAnimationClock(COLOURING_HOST& host);

// Waits for the tick counter to move on from the last frame, starts the looping sound when it is
// due, and draws the page. bServeMessages keeps messages served while it waits.
void DrawPacedFrame(COLOURING_HOST& host, int nLoopSound, bool bServeMessages);

// The final frame, and the end of the looping sound if it was started.
void EndAnimation(COLOURING_HOST& host);
