// Building small Standard MIDI Files byte by byte for the music tests.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using BYTES = std::vector<uint8_t>;

inline BYTES Join(std::initializer_list<BYTES> parts) {
    BYTES all;
    for (const BYTES& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline BYTES Tag(const char* text) {
    return BYTES(text, text + 4);
}

inline BYTES Be32(uint32_t value) {
    return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

inline BYTES Be16(uint16_t value) {
    return {uint8_t(value >> 8), uint8_t(value)};
}

inline BYTES MidiHeader(uint16_t format, uint16_t tracks, uint16_t division, uint32_t length = 6) {
    BYTES header = Join({Tag("MThd"), Be32(length), Be16(format), Be16(tracks), Be16(division)});
    header.resize(8 + length); // a longer header carries zeros, a shorter one loses its end
    return header;
}

inline BYTES Chunk(const char* tag, const BYTES& data) {
    return Join({Tag(tag), Be32(uint32_t(data.size())), data});
}

inline BYTES Track(const BYTES& data) {
    return Chunk("MTrk", data);
}

// End of Track at delta time 0.
inline BYTES EndOfTrack() {
    return {0x00, 0xFF, 0x2F, 0x00};
}

// A format 1 song with one track chunk per entry.
inline BYTES Format1(uint16_t division, std::initializer_list<BYTES> tracks) {
    BYTES song = MidiHeader(1, uint16_t(tracks.size()), division);
    for (const BYTES& track : tracks)
        song = Join({song, Track(track)});
    return song;
}

// The song inside a RIFF file: "MThd" 20 bytes from the start.
inline BYTES RiffWrapped(const BYTES& song) {
    return Join({Tag("RIFF"), Be32(uint32_t(song.size() + 12)), Tag("RMID"), Tag("data"),
                 Be32(uint32_t(song.size())), song});
}
