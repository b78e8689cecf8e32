// The shortest of n runs of some work, in seconds: what the machine can do when nothing else
// gets in the way (these machines are shared and noisy).
#pragma once
#include <algorithm>
#include <chrono>

template <class WORK> double BestSeconds(int n, WORK work) {
    double best = 1e9;
    for (int i = 0; i < n; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}
