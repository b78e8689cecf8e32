// A scripted stand-in for the program's window, for the fill and wipe tests: a clock that moves on
// with every reading, and a record of the frames and sounds in the order they came. It also hands
// out the queue's nodes, so the tests see every pixel taken from the queue and can run out.
#pragma once
#include "colouring/ColouringHost.h"
#include "colouring/FillQueue.h"

#include <cstdint>
#include <string>
#include <vector>

class SCRIPTED_HOST : public COLOURING_HOST, public FILL_NODE_SOURCE {
  public:
    struct FRAME {
        int64_t nPops;        // pixels taken from the queue when it was drawn
        int32_t xLast, yLast; // the last of them
        uint32_t nTick;       // the tick counter's last reading
    };

    SCRIPTED_HOST() { pFillNodeSource = this; }
    ~SCRIPTED_HOST() override { pFillNodeSource = pPreviousSource; }

    // The clock: tick nStart at the first reading, then msPerRead more with every reading.
    uint32_t nStart = 1000;
    double msPerRead = 1.0;
    int64_t nNodesLeft = -1; // nodes the heap can still give; -1 for no limit

    std::vector<std::string> sounds; // "play 7", "loop 35", "stop", and "frame" in between
    std::vector<FRAME> frames;
    std::vector<std::pair<int32_t, int32_t>> popped; // first in, first out: the visiting order
    int64_t nReads = 0, nPops = 0, nLiveNodes = 0, nDispatches = 0;

    uint32_t TickCount() override {
        nTick = nStart + static_cast<uint32_t>(static_cast<double>(nReads++) * msPerRead);
        return nTick;
    }
    void DrawPage() override {
        frames.push_back({nPops, xLastPop, yLastPop, nTick});
        sounds.push_back("frame");
    }
    void DispatchWaitingMessage() override { ++nDispatches; }
    void PlayWave(int nSound) override { sounds.push_back("play " + std::to_string(nSound)); }
    void PlayWaveLoop(int nSound) override { sounds.push_back("loop " + std::to_string(nSound)); }
    void StopWave() override { sounds.push_back("stop"); }

    FILL_NODE* NewNode() noexcept override {
        if (nNodesLeft == 0) return nullptr;
        if (nNodesLeft > 0) --nNodesLeft;
        ++nLiveNodes;
        return FILL_NODE_SOURCE::NewNode();
    }
    void DeleteNode(FILL_NODE* pNode) noexcept override {
        --nLiveNodes;
        ++nPops;
        xLastPop = pNode->x;
        yLastPop = pNode->y;
        popped.emplace_back(pNode->x, pNode->y);
        FILL_NODE_SOURCE::DeleteNode(pNode);
    }

  private:
    FILL_NODE_SOURCE* pPreviousSource = pFillNodeSource;
    int32_t xLastPop = -1, yLastPop = -1;
    uint32_t nTick = 0;
};
