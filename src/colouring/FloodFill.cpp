#include "colouring/FloodFill.h"

#include "colouring/AnimationClock.h"
#include "colouring/FillQueue.h"
#include "pages/PageFormat.h"
#include "sound/WaveNumbers.h"

namespace {
// The page is drawn once more than this many pixels have been taken from the queue since the
// last frame: after every 2501st.
constexpr int32_t PIXELS_PER_FRAME = 2500;
} // namespace

void FloodFill(COLOURING_HOST& host, const PAGE_PIXELS& page, int32_t x, int32_t y, int32_t nColor,
               int nStartSound) {
    host.PlayWave(nStartSound);
    StartAnimationClock(host);

    FILL_QUEUE queue;
    bool bNodesLeft = queue.Push(x, y);
    // Pixels are coloured as they are queued, so none is ever queued twice.
    auto visit = [&](int32_t nx, int32_t ny) {
        uint8_t& pixel = page.At(nx, ny);
        if (!bNodesLeft || pixel == COLOR_OUTLINE || pixel == nColor) return;
        if (!queue.Push(nx, ny)) {
            bNodesLeft = false;
            return;
        }
        pixel = static_cast<uint8_t>(nColor);
    };

    int32_t nPixels = 0;
    // Without memory for a node the fill ends where it is; the page keeps what it has.
    while (queue.pHead && bNodesLeft) {
        const int32_t cx = queue.pHead->x, cy = queue.pHead->y;
        page.ForEachNeighbour(cx, cy, visit);
        queue.Pop();

        dwCurrentTime = host.TickCount();
        if (++nPixels > PIXELS_PER_FRAME) {
            nPixels = 0;
            DrawPacedFrame(host, WAVE_FILL_LOOP, true);
        }
        host.DispatchWaitingMessage();
    }

    EndAnimation(host);
    queue.Clear();
}
