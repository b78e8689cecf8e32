// The fill and the wipe on the program's main window: the system tick counter, the page drawn
// into the window, the thread's message queue and the wave sounds.
#pragma once
#include "colouring/ColouringHost.h"

#include <windows.h>

#include <cstdint>

class WINDOW_HOST final : public COLOURING_HOST {
  public:
    explicit WINDOW_HOST(HWND hwnd);

    uint32_t TickCount() override { return GetTickCount(); }
    void DrawPage() override;
    void DispatchWaitingMessage() override;
    void PlayWave(int nSound) override;
    void PlayWaveLoop(int nSound) override;
    void StopWave() override;

  private:
    HWND hwnd;
    int64_t nLookInterval; // one millisecond of the performance counter
    int64_t nNextLook = 0;
};
