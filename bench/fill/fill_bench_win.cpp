// A full-page fill and a wipe on a real window, drawn and paced as in the program. Each prints its
// wall time divided by (frames drawn x the tick counter's step measured in this run): 1.0 means
// the run took exactly its frames' ticks, more means per-pixel work slowed it down. It also prints
// how long messages posted meanwhile waited to be served.
#include "colouring/FloodFill.h"
#include "colouring/PageWipe.h"
#include "colouring/WindowHost_win.h"
#include "pages/PageStore.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr UINT WM_PROBE = WM_APP + 1;

double SecondsNow() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// A thread posts a probe whenever the last one has been served; the window notes how long each
// waited in the queue.
std::atomic<bool> bProbeWaiting{false};
std::atomic<double> dProbePosted{0};
double dLongestWait = 0, dTotalWait = 0;
int nProbes = 0;

LRESULT CALLBACK BenchWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PROBE) {
        const double wait = SecondsNow() - dProbePosted.load();
        if (wait > dLongestWait) dLongestWait = wait;
        dTotalWait += wait;
        ++nProbes;
        bProbeWaiting = false;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Counts the frames on their way to the real window.
class COUNTING_HOST final : public COLOURING_HOST {
  public:
    explicit COUNTING_HOST(HWND hwnd) : window(hwnd) {}
    uint32_t TickCount() override { return window.TickCount(); }
    void DrawPage() override {
        ++nFrames;
        window.DrawPage();
    }
    void DispatchWaitingMessage() override { window.DispatchWaitingMessage(); }
    void PlayWave(int nSound) override { window.PlayWave(nSound); }
    void PlayWaveLoop(int nSound) override { window.PlayWaveLoop(nSound); }
    void StopWave() override { window.StopWave(); }
    int nFrames = 0;

  private:
    WINDOW_HOST window;
};

// The step of the tick counter the fill and the wipe pace their frames on.
double TickStepSeconds(HWND hwnd) {
    WINDOW_HOST host(hwnd);
    uint32_t t = host.TickCount();
    while (host.TickCount() == t) {
    }
    const double start = SecondsNow();
    t = host.TickCount();
    for (int steps = 0; steps < 30;) {
        const uint32_t now = host.TickCount();
        if (now != t) {
            t = now;
            ++steps;
        }
    }
    return (SecondsNow() - start) / 30;
}

template <class RUN> void Measure(const char* name, HWND hwnd, double tickStep, RUN run) {
    std::atomic<bool> bRunning{true};
    dLongestWait = dTotalWait = 0;
    nProbes = 0;
    std::thread prober([&] {
        while (bRunning) {
            if (!bProbeWaiting) {
                bProbeWaiting = true;
                dProbePosted = SecondsNow();
                PostMessageA(hwnd, WM_PROBE, 0, 0);
            }
            Sleep(1);
        }
    });
    COUNTING_HOST host(hwnd);
    const double start = SecondsNow();
    run(host);
    const double wall = SecondsNow() - start;
    bRunning = false;
    prober.join();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    bProbeWaiting = false;
    std::printf(
        "%-5s %3d frames  %.3f s  ratio %.3f  message waits: mean %.1f ms, longest %.1f ms\n", name,
        host.nFrames, wall, wall / (host.nFrames * tickStep),
        nProbes ? dTotalWait / nProbes * 1000 : 0.0, dLongestWait * 1000);
}

} // namespace

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = BenchWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FillBench";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(0, "FillBench", "fill bench", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                                nullptr, nullptr, wc.hInstance, nullptr);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);

    std::vector<uint8_t> bits(PAGE_WIDTH * PAGE_HEIGHT, COLOR_PAPER), mask(bits.size());
    PageStore.lpDib = bits.data();
    PageStore.bmiPage.bmiHeader = {
        sizeof(PAGE_INFO_HEADER), PAGE_WIDTH, PAGE_HEIGHT, 1, 8, 0, 0, 0, 0, 256, 0};
    for (int i = 0; i < 256; ++i)
        PageStore.bmiPage.bmiColors[i] = {uint8_t(i), uint8_t(255 - i), 128, 0};
    const PAGE_PIXELS page{bits.data(), PAGE_WIDTH, PAGE_HEIGHT};

    const double tickStep = TickStepSeconds(hwnd);
    std::printf("tick step %.2f ms\n", tickStep * 1000);
    Measure("fill", hwnd, tickStep,
            [&](COLOURING_HOST& host) { FloodFill(host, page, 330, 230, 7, 1); });
    Measure("wipe", hwnd, tickStep,
            [&](COLOURING_HOST& host) { WipePage(host, page, mask.data()); });
    PageStore.lpDib = nullptr;
    DestroyWindow(hwnd);
    return 0;
}
