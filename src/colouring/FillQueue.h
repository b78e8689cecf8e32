// The work list of the flood fill and the page wipe: page pixels, first in, first out.
#pragma once
#include <cstdint>

struct FILL_NODE {
    FILL_NODE* pNext; // null for the last node
    int32_t x;        // page column, 0 = leftmost
    int32_t y;        // page row counted from the top
};

// Where the queue's nodes come from: the heap, one node per pushed pixel. The tests put a counting
// source here, which can also run out.
class FILL_NODE_SOURCE {
  public:
    virtual ~FILL_NODE_SOURCE() = default;
    virtual FILL_NODE* NewNode() noexcept; // null when there is no memory left
    virtual void DeleteNode(FILL_NODE* pNode) noexcept;
};

extern FILL_NODE_SOURCE* pFillNodeSource;

// One queue serves one fill or one wipe; it owns its nodes and frees what is left when it goes.
class FILL_QUEUE {
  public:
    FILL_QUEUE() = default;
    FILL_QUEUE(const FILL_QUEUE&) = delete;
    FILL_QUEUE& operator=(const FILL_QUEUE&) = delete;
    ~FILL_QUEUE() { Clear(); }

    // Appends (x, y) behind the tail. False when no node could be had; the queue is then unchanged.
    bool Push(int32_t x, int32_t y);
    // Frees the head; harmless on an empty queue.
    void Pop();
    void Clear();

    FILL_NODE* pHead = nullptr; // the next pixel to process; null exactly when the queue is empty
    FILL_NODE* pTail = nullptr;
    FILL_NODE* pCurrent = nullptr; // scratch of the operations
};
