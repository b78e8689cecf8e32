#include "colouring/PageWipe.h"

#include "colouring/AnimationClock.h"
#include "colouring/FillQueue.h"
#include "pages/PageFormat.h"
#include "sound/WaveNumbers.h"

#include <cstring>

namespace {
constexpr uint8_t MASK_NOT_REACHED = 1;
constexpr uint8_t MASK_REACHED = 225;
constexpr int32_t WIPE_START_X = 330, WIPE_START_Y = 230;
// How far, in x + y, the front moves on in one frame.
constexpr int32_t STEPS_PER_FRAME = 6;
} // namespace

void WipePage(COLOURING_HOST& host, const PAGE_PIXELS& page, uint8_t* pMask) {
    bLoopSoundOn = 0;
    const PAGE_PIXELS mask{pMask, page.nWidth, page.nHeight};
    std::memset(pMask, MASK_NOT_REACHED, static_cast<size_t>(page.nWidth) * page.nHeight);
    host.PlayWave(WAVE_WIPE_START);
    StartAnimationClock(host);

    // The mask, not the picture, decides where the walk goes, so outlines are passed through
    // and every page of one size is wiped in the same frames.
    int32_t cx = WIPE_START_X, cy = WIPE_START_Y;
    int32_t px = cx, py = cy;
    FILL_QUEUE queue;
    bool bNodesLeft = queue.Push(cx, cy);
    auto visit = [&](int32_t nx, int32_t ny) {
        uint8_t& reached = mask.At(nx, ny);
        if (!bNodesLeft || reached == MASK_REACHED) return;
        if (!queue.Push(nx, ny)) {
            bNodesLeft = false;
            return;
        }
        reached = MASK_REACHED;
        uint8_t& pixel = page.At(nx, ny);
        if (pixel != COLOR_OUTLINE) pixel = COLOR_PAPER;
    };

    // Without memory for a node the wipe ends where it is; the page keeps what it has.
    while (queue.pHead && bNodesLeft) {
        while (queue.pHead && bNodesLeft) {
            if (cx + cy >= px + py + STEPS_PER_FRAME) break;
            cx = queue.pHead->x;
            cy = queue.pHead->y;
            page.ForEachNeighbour(cx, cy, visit);
            queue.Pop();
        }
        px = cx;
        py = cy;
        dwCurrentTime = host.TickCount();
        DrawPacedFrame(host, WAVE_WIPE_LOOP, false);
        host.DispatchWaitingMessage();
    }

    EndAnimation(host);
    queue.Clear();
}
