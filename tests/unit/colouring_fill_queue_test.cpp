/*
 * Exercises a first-in, first-out linked list of pixel coordinates through its public pointers.
 * The tests push pairs, read the front through pHead and only then call Pop, which moves pHead on
 * to the next node. A null pHead means the queue is empty, and pTail and pCurrent are expected to
 * be null then too.
 */
#include "colouring/FillQueue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Leaves the queue empty; the loop ends because the last Pop sets pHead to null.
std::vector<std::pair<int32_t, int32_t>> Drain(FILL_QUEUE& queue) {
    std::vector<std::pair<int32_t, int32_t>> out;
    while (queue.pHead) {
        out.emplace_back(queue.pHead->x, queue.pHead->y);
        queue.Pop();
    }
    return out;
}

TEST(FillQueue, GivesPixelsBackInTheOrderTheyWerePushedWhilePushesAndPopsInterleave) {
    FILL_QUEUE queue;
    std::vector<std::pair<int32_t, int32_t>> out;
    // Two pushes and one pop a round grow the queue by one node, so ten nodes, from 5 to 109, are
    // left for Drain.
    for (int32_t i = 0; i < 10; ++i) {
        ASSERT_TRUE(queue.Push(i, -i));
        ASSERT_TRUE(queue.Push(100 + i, 7));
        out.emplace_back(queue.pHead->x, queue.pHead->y);
        queue.Pop();
    }
    for (auto p : Drain(queue))
        out.push_back(p);
    std::vector<std::pair<int32_t, int32_t>> expected;
    for (int32_t i = 0; i < 10; ++i) {
        expected.emplace_back(i, -i);
        expected.emplace_back(100 + i, 7);
    }
    // Pushed order: 0, 100, 1, 101, ...
    EXPECT_EQ(out, expected);
}

TEST(FillQueue, PoppingTheOnlyNodeEmptiesItAndAPushAfterStartsAfresh) {
    FILL_QUEUE queue;
    queue.Pop(); // harmless when empty
    EXPECT_EQ(queue.pHead, nullptr);
    ASSERT_TRUE(queue.Push(3, 4));
    EXPECT_EQ(queue.pHead, queue.pTail);
    queue.Pop();
    EXPECT_EQ(queue.pHead, nullptr);
    EXPECT_EQ(queue.pTail, nullptr);
    EXPECT_EQ(queue.pCurrent, nullptr);
    ASSERT_TRUE(queue.Push(5, 6));
    EXPECT_EQ(queue.pHead, queue.pTail);
    EXPECT_EQ(queue.pHead->pNext, nullptr);
    EXPECT_EQ(Drain(queue), (std::vector<std::pair<int32_t, int32_t>>{{5, 6}}));
}

// Under the address sanitizer a node that Clear missed shows up as a leak.
TEST(FillQueue, ClearFreesEveryNodeAndLeavesAnEmptyQueue) {
    FILL_QUEUE queue;
    queue.Clear();
    EXPECT_EQ(queue.pHead, nullptr);
    // 303601 is 660 * 460 + 1, so the last push is (0, 460).
    for (int32_t i = 0; i < 303601; ++i)
        ASSERT_TRUE(queue.Push(i % 660, i / 660));
    queue.Clear();
    EXPECT_EQ(queue.pHead, nullptr);
    EXPECT_EQ(queue.pTail, nullptr);
    EXPECT_EQ(queue.pCurrent, nullptr);
    ASSERT_TRUE(queue.Push(1, 2));
    EXPECT_EQ(Drain(queue), (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
}

} // namespace
