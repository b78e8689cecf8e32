#include "music/MidiSequencer.h"

// The rate and the countdowns must round exactly as double and float do. The 32-bit x87 unit
// keeps intermediates in 80 bits and gcc does not round them back in C++, so on i686 this file's
// arithmetic goes through SSE2, which rounds every operation to its type.
#if defined(__i386__) && defined(__GNUC__) && !defined(__clang__)
#pragma GCC target("sse2", "fpmath=sse")
#endif

#include <cmath>
#include <cstring>

namespace {

// One period of a started track: the rate in double precision, the countdown rounded to float.
float CountDown(float fTicksToNext, double dTicksPerPeriod) {
    return static_cast<float>(fTicksToNext - dTicksPerPeriod);
}

// While a positive countdown f keeps its float exponent, f = k * u with k a whole number in
// [2^23, 2^24) and u a power of two, and a period rounds f - rate twice: to double, on a grid of
// u / 2^29 there, then to float, on the grid u. The first rounding takes the rate to a multiple x
// of u / 2^29, the same for every k (k * 2^29 is even, so half-even rounding does not depend on
// k); the second rounds k - x / 2^29 to a whole number, which takes the same m off k in every
// period, except when x / 2^29 lies halfway between two whole numbers: then the result is even,
// and from an even k it is always the even one of the two. So from f the next periods are
// k, k - m, k - 2m, ... for as long as k - x / 2^29 stays above 2^23. Takes as many of those
// periods as fit into nMaxPeriods and returns how many; 0 when the next period is no such one.
uint32_t SteadyPeriods(float& fTicksToNext, double dTicksPerPeriod, uint32_t nMaxPeriods) {
    uint32_t bits;
    std::memcpy(&bits, &fTicksToNext, sizeof bits);
    const int exponent = bits >> 23 & 0xFF;
    if (bits >> 31 || exponent == 0 || exponent == 0xFF) return 0;
    const int scale = exponent - 150; // u = 2^scale
    const double x = std::ldexp(dTicksPerPeriod, 29 - scale);
    if (!(x < 0x1p52)) return 0;
    const double whole = std::floor(x);
    int64_t rate = static_cast<int64_t>(whole);
    const double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && (rate & 1))) ++rate;

    const int64_t k = (bits & 0x7FFFFF) | 0x800000;
    const int64_t room = (k << 29) - rate - (int64_t{1} << 52); // (k - x / 2^29 - 2^23) * 2^29
    if (room <= 0) return 0;
    const int64_t units = rate >> 29, rest = rate & ((int64_t{1} << 29) - 1);
    const int64_t half = int64_t{1} << 28;
    int64_t step;
    if (rest < half)
        step = units;
    else if (rest > half)
        step = units + 1;
    else if (k & 1)
        return 0; // halfway from an odd k: the plain period makes it even
    else
        step = units + (units & 1);
    if (step == 0) return 0; // the countdown stands still
    const int64_t nSteady = (room - 1) / (step << 29) + 1;
    const int64_t nTaken = nSteady < nMaxPeriods ? nSteady : nMaxPeriods;
    fTicksToNext = std::ldexp(static_cast<float>(k - nTaken * step), scale);
    return static_cast<uint32_t>(nTaken);
}

} // namespace

double TicksPerPeriod(const MIDI_FILE* song) {
    return static_cast<double>(song->fSpeed) * 1000 * static_cast<int32_t>(song->uPeriod) *
           static_cast<int32_t>(song->nDivision) / song->dwTempo;
}

uint32_t GetVarLen(uint8_t*& position) {
    uint32_t value = 0;
    uint8_t byte;
    do {
        byte = *position++;
        value = value * 128 + (byte & 0x7F);
    } while (byte >= 0x80);
    return value;
}

int PlayNextEvent(MIDI_FILE* song, int index, MIDI_SINK& sink) {
    MIDI_TRACK& track = song->lpTracks[index];
    const uint8_t first = *track.lpPos++;
    if (first == 0xFF) {
        const uint8_t type = *track.lpPos++;
        // End of Track is not read further: validation lets its length byte be missing at the
        // very end of the chunk.
        if (type == 0x2F) {
            track.bEnded = 1;
            return track.bEnded;
        }
        const uint32_t length = GetVarLen(track.lpPos);
        // Only a well-formed Set Tempo changes the tempo; a tempo of 0 would make the rate
        // infinite and play the rest of the song at once, so the tempo in force stays.
        if (type == 0x51 && length == 3) {
            const int32_t tempo = track.lpPos[0] << 16 | track.lpPos[1] << 8 | track.lpPos[2];
            if (tempo) song->dwTempo = tempo;
        }
        track.lpPos += length;
    } else if (first >= 0xF0) {
        // System exclusive data is never sent.
        const uint32_t length = GetVarLen(track.lpPos);
        track.lpPos += length;
    } else {
        uint32_t data1 = first;
        if (first >= 0x80) {
            track.bRunningStatus = first;
            data1 = *track.lpPos++;
        }
        const uint32_t status = track.bRunningStatus;
        const uint32_t kind = status >> 4;
        const uint32_t data2 = (kind == 0xC || kind == 0xD) ? 0 : *track.lpPos++;
        sink.ShortMsg(status | data1 << 8 | data2 << 16);
    }
    return track.bEnded;
}

void RewindSong(MIDI_FILE* song) {
    song->dwTempo = 500000;
    for (int i = 0; i < song->nTracks; ++i) {
        MIDI_TRACK& track = song->lpTracks[i];
        track.lpPos = track.lpData;
        track.bStarted = 0;
        track.bEnded = 0;
        track.fTicksToNext = 0;
    }
}

int PlayTrackTick(MIDI_FILE* song, int index, MIDI_SINK& sink) {
    MIDI_TRACK& track = song->lpTracks[index];
    // The first period only reads the first delta time, so events at delta time 0 go out in the
    // very period the song starts.
    if (!track.bStarted) {
        track.fTicksToNext = static_cast<float>(GetVarLen(track.lpPos));
        track.bStarted = 1;
    } else {
        track.fTicksToNext = CountDown(track.fTicksToNext, TicksPerPeriod(song));
    }
    // What the countdown overshoots below zero carries over to the next event.
    while (!(track.fTicksToNext > 0)) {
        if (PlayNextEvent(song, index, sink)) break;
        track.fTicksToNext =
            static_cast<float>(track.fTicksToNext + static_cast<double>(GetVarLen(track.lpPos)));
    }
    return track.bEnded;
}

int PlayTick(MIDI_FILE* song, MIDI_SINK& sink) {
    int nRunning = 0;
    for (int i = 0; i < song->nTracks; ++i)
        if (!song->lpTracks[i].bEnded && !PlayTrackTick(song, i, sink)) ++nRunning;
    return nRunning;
}

COUNTDOWN_RUN RunCountdown(float fTicksToNext, double dTicksPerPeriod, uint32_t nMaxPeriods) {
    uint32_t nPeriods = 0;
    while (nPeriods < nMaxPeriods) {
        nPeriods += SteadyPeriods(fTicksToNext, dTicksPerPeriod, nMaxPeriods - nPeriods);
        if (nPeriods == nMaxPeriods) break;
        // The period that leaves the exponent, or one the steady steps do not cover.
        const float fBefore = fTicksToNext;
        fTicksToNext = CountDown(fTicksToNext, dTicksPerPeriod);
        ++nPeriods;
        if (!(fTicksToNext > 0)) return {COUNTDOWN_DUE, nPeriods, fTicksToNext};
        if (fTicksToNext == fBefore) return {COUNTDOWN_STILL, nPeriods, fTicksToNext};
    }
    return {COUNTDOWN_LIMIT, nPeriods, fTicksToNext};
}
