// One timer period of a started track's countdown, rounded exactly as the program's tick engine
// rounds it. Included first by each file whose arithmetic must round the same way.
#pragma once

// The rate and the countdowns must round exactly as double and float do. The 32-bit x87 unit
// keeps intermediates in 80 bits and gcc does not round them back in C++, so on i686 the
// arithmetic of every file that includes this goes through SSE2, which rounds every operation to
// its type.
#if defined(__i386__) && defined(__GNUC__) && !defined(__clang__)
#pragma GCC target("sse2", "fpmath=sse")
#endif

// The rate in double precision, the countdown rounded to float.
inline float CountDown(float fTicksToNext, double dTicksPerPeriod) {
    return static_cast<float>(fTicksToNext - dTicksPerPeriod);
}
