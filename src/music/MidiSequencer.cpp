#include "music/MidiSequencer.h"
#include "music/PeriodCountdown.h"

#include <cstring>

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
