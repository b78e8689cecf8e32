#include "colouring/FillQueue.h"

#include <new>

FILL_NODE* FILL_NODE_SOURCE::NewNode() noexcept {
    return new (std::nothrow) FILL_NODE;
}

void FILL_NODE_SOURCE::DeleteNode(FILL_NODE* pNode) noexcept {
    delete pNode;
}

namespace {
FILL_NODE_SOURCE heapNodes;
}

FILL_NODE_SOURCE* pFillNodeSource = &heapNodes;

bool FILL_QUEUE::Push(int32_t x, int32_t y) {
    FILL_NODE* pNode = pFillNodeSource->NewNode();
    if (!pNode) return false;
    pNode->pNext = nullptr;
    pNode->x = x;
    pNode->y = y;
    pCurrent = pNode;
    if (!pHead && !pTail)
        pHead = pNode;
    else
        pTail->pNext = pNode;
    pTail = pNode;
    return true;
}

void FILL_QUEUE::Pop() {
    if (!pHead) return;
    pCurrent = pHead;
    pHead = pHead->pNext;
    pFillNodeSource->DeleteNode(pCurrent);
    if (!pHead) pHead = pTail = pCurrent = nullptr;
}

void FILL_QUEUE::Clear() {
    while (pHead)
        Pop();
    pCurrent = nullptr;
}
