#include "colouring/UndoHistory.h"

#include "pages/PageFormat.h"

#include <new>

namespace {
// A run's length fills the low 24 bits of nLengthAndXor, its XOR byte the top 8.
constexpr uint32_t RUN_LENGTH_MAX = 0xFFFFFF;
} // namespace

UNDO_HISTORY PageUndo(PAGE_PIXEL_BYTES);

void UNDO_HISTORY::Forget() {
    steps.clear();
    nDone = 0;
    bStepOpen = false;
}

void UNDO_HISTORY::BeginStep(const uint8_t* pixels, uint16_t nBlankFlag) {
    try {
        before.assign(pixels, pixels + nPixels);
        nFlagBefore = nBlankFlag;
        bStepOpen = true;
    } catch (const std::bad_alloc&) {
        Forget(); // the page changes without a step, so no older step fits it any more
    }
}

void UNDO_HISTORY::EndStep(const uint8_t* pixels, uint16_t nBlankFlag) {
    if (!bStepOpen) return Forget();
    bStepOpen = false;
    try {
        STEP step{{}, nFlagBefore, nBlankFlag};
        for (uint32_t i = 0; i < nPixels;) {
            const uint8_t x = before[i] ^ pixels[i];
            uint32_t n = 1;
            while (i + n < nPixels && n < RUN_LENGTH_MAX && (before[i + n] ^ pixels[i + n]) == x)
                ++n;
            if (x != 0) step.runs.push_back({i, n | uint32_t{x} << 24});
            i += n;
        }
        if (step.runs.empty()) return;
        step.runs.shrink_to_fit();
        steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(nDone), steps.end());
        steps.push_back(std::move(step));
        if (steps.size() > MAX_STEPS) steps.pop_front();
        while (steps.size() > 1 && StepBytes() > MAX_STEP_BYTES)
            steps.pop_front();
        nDone = steps.size();
    } catch (const std::bad_alloc&) {
        Forget();
    }
}

void UNDO_HISTORY::Apply(const STEP& step, uint8_t* pixels) const {
    for (const RUN& run : step.runs) {
        const uint8_t x = static_cast<uint8_t>(run.nLengthAndXor >> 24);
        uint8_t* p = pixels + run.nStart;
        for (uint32_t n = run.nLengthAndXor & RUN_LENGTH_MAX; n > 0; --n)
            *p++ ^= x;
    }
}

bool UNDO_HISTORY::Undo(uint8_t* pixels, uint16_t* pBlankFlag) {
    if (nDone == 0) return false;
    const STEP& step = steps[--nDone];
    Apply(step, pixels);
    *pBlankFlag = step.nFlagBefore;
    return true;
}

bool UNDO_HISTORY::Redo(uint8_t* pixels, uint16_t* pBlankFlag) {
    if (nDone == steps.size()) return false;
    const STEP& step = steps[nDone++];
    Apply(step, pixels);
    *pBlankFlag = step.nFlagAfter;
    return true;
}

size_t UNDO_HISTORY::StepBytes() const {
    size_t n = 0;
    for (const STEP& step : steps)
        n += sizeof step + step.runs.capacity() * sizeof(RUN);
    return n;
}
