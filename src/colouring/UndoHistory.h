// Undo and redo of the fills and wipes of one page visit. A step stores only what it changed: the
// runs of pixels that one value XORed with the page turns from before into after (a region filled
// over one colour is one run per row), so undoing and redoing it are the same operation. The
// page-blank flag goes back and forth with the pixels.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class UNDO_HISTORY {
  public:
    static constexpr size_t MAX_STEPS = 20;
    // A page whose every pixel differs from the next (only a made-up file holds one) makes a step
    // of a run per pixel; the oldest steps go while they hold more than this.
    static constexpr size_t MAX_STEP_BYTES = 8u << 20;

    explicit UNDO_HISTORY(uint32_t nPixels) : nPixels(nPixels) {}

    // A new page visit: every step is gone.
    void Forget();

    // Around a fill or a wipe: Begin copies the page as it is (one page of memory, kept for the
    // next step), End stores what changed as the newest step, drops the steps that were undone,
    // and the oldest beyond MAX_STEPS or MAX_STEP_BYTES. A fill or a wipe that changed nothing
    // leaves no step. Without memory for a step the history is forgotten instead.
    void BeginStep(const uint8_t* pixels, uint16_t nBlankFlag);
    void EndStep(const uint8_t* pixels, uint16_t nBlankFlag);

    // Takes the page one step back or forward again. False, with nothing changed, when there is
    // no step that way.
    bool Undo(uint8_t* pixels, uint16_t* pBlankFlag);
    bool Redo(uint8_t* pixels, uint16_t* pBlankFlag);

    // The memory the steps hold.
    size_t StepBytes() const;

  private:
    struct RUN {
        uint32_t nStart;
        uint32_t nLengthAndXor; // the length in the low 24 bits, the XOR value in the high 8
    };
    struct STEP {
        std::vector<RUN> runs;
        uint16_t nFlagBefore, nFlagAfter;
    };
    void Apply(const STEP& step, uint8_t* pixels) const;

    uint32_t nPixels;
    std::vector<uint8_t> before; // the page at BeginStep
    uint16_t nFlagBefore = 0;
    bool bStepOpen = false;
    std::deque<STEP> steps;
    size_t nDone = 0; // steps[0..nDone) are on the page, the rest were undone
};

// The history of the page on screen.
extern UNDO_HISTORY PageUndo;
