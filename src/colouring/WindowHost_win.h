// The fill and the wipe on the program's main window: the system tick counter, the page drawn
// into the window, the thread's message queue and the wave sounds.
#pragma once
#include "colouring/ColouringHost.h"

#include <windows.h>

#include <cstdint>

class WINDOW_HOST final : public COLOURING_HOST {
  public:
    explicit WINDOW_HOST(HWND hwnd);

    // The tick counter in the steps Windows gives it (15.6 ms, the clock interrupt). Under Wine it
    // moves on whenever the process talks to the server, which during a fill is every
    // millisecond, and the animation would race through its frames and miss its looping sound.
    uint32_t TickCount() override { return GetTickCount() & ~(TICK_STEP - 1); }
    void DrawPage() override;
    void DispatchWaitingMessage() override;
    void PlayWave(int nSound) override;
    void PlayWaveLoop(int nSound) override;
    void StopWave() override;

    static constexpr uint32_t TICK_STEP =
        16; // a power of two, so the rounding survives wrap-around

  private:
    HWND hwnd;
    int64_t nLookInterval; // one millisecond of the performance counter
    int64_t nNextLook = 0;
};
