// What the fill and the wipe need from the system. The program's window implements it; the tests
// script it, so that frames and sounds can be counted exactly.
#pragma once
#include <cstdint>

class COLOURING_HOST {
  public:
    virtual ~COLOURING_HOST() = default;
    virtual uint32_t TickCount() = 0;          // the system tick counter, in milliseconds
    virtual void DrawPage() = 0;               // the whole page, at (70,70) of the main window
    virtual void DispatchWaitingMessage() = 0; // at most one message of the thread, if one waits
    virtual void PlayWave(int nSound) = 0;     // once, asynchronously
    virtual void PlayWaveLoop(int nSound) = 0; // over and over until stopped or replaced
    virtual void StopWave() = 0;
};
