/*
 * Reads a Standard MIDI File into memory and refuses it unless every track proves well formed.
 * LoadMidiFile opens the file and passes a reader to LoadMidiData, which checks the header,
 * allocates the track array and has LoadTrack read and validate one chunk after another. The
 * chunks are read in sequence, so each step must leave the reader exactly at the next one. Null
 * means success; otherwise the message of the first problem travels up unchanged, and tracks
 * loaded so far are freed.
 */
#include "music/MidiFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Returned messages point into these static buffers, so each holds only its latest text.
char szValidatorMessage[80];
char szLoaderMessage[256];

const char* const MSG_OPEN = "File cannot be loaded for reading.";
const char* const MSG_FILE_HEADER = "Error encountered when reading the MIDI file header.";
const char* const MSG_HEADER_CHUNK = "Error encountered when reading the MIDI header chunk.";
const char* const MSG_SMPTE =
    "The SMPTE time codes used in this file are not supported by this program.";
const char* const MSG_INCONSISTENT = "Error due to inconsistent information in MIDI header chunk.";
const char* const MSG_FORMAT = "The format of this MIDI file is not supported by this program.";
const char* const MSG_MEMORY = "Error encountered when allocating memory for this file.";
const char* const MSG_TRACK_CHUNK = "Error encountered when reading track chunk.";

// Owns the open file and closes it when destroyed; copying is barred because two owners would
// close it twice.
class FILE_READER final : public MIDI_READER {
  public:
    explicit FILE_READER(std::FILE* file) : file(file) {}
    ~FILE_READER() { std::fclose(file); }
    FILE_READER(const FILE_READER&) = delete;
    FILE_READER& operator=(const FILE_READER&) = delete;

    bool Read(void* buffer, uint32_t count) override {
        return std::fread(buffer, 1, count, file) == count;
    }
    // A move past the end is not reported here; the next Read comes up short instead.
    void Skip(uint32_t count) override { std::fseek(file, static_cast<long>(count), SEEK_CUR); }

  private:
    std::FILE* file;
};

int16_t Swap16(const uint8_t* bytes) {
    return static_cast<int16_t>(bytes[0] << 8 | bytes[1]);
}

// The halves go through uint16_t to drop the sign: bytes 00 00 80 00 give 32768, whereas a
// sign-extended low half would overwrite the high one with ones.
int32_t Swap32(const uint8_t* bytes) {
    const uint32_t high = static_cast<uint16_t>(Swap16(bytes));
    const uint32_t low = static_cast<uint16_t>(Swap16(bytes + 2));
    return static_cast<int32_t>(high << 16 | low);
}

// The offset is where reading stopped, counted from the start of the track's data, not of the
// file.
const char* TrackProblem(int index, const uint8_t* position, const MIDI_TRACK* track,
                         const char* format) {
    std::snprintf(szValidatorMessage, sizeof szValidatorMessage, format, index,
                  static_cast<int>(position - track->lpData));
    return szValidatorMessage;
}

// Passes over count bytes of event data; false when the track ends first, at the end.
bool SkipData(const uint8_t*& position, const uint8_t* end, int32_t count) {
    // Comparing the remaining length avoids forming a pointer beyond the end of the block.
    if (end - position < count) {
        position = end;
        return false;
    }
    position += count;
    return true;
}

// A zero-filled block; never null for a size of 0, which is a valid empty block.
void* AllocZeroed(int32_t count, uint32_t size) {
    // A length or track count with its top bit set arrives here negative and ends as the memory
    // message.
    if (count < 0) return nullptr;
    return std::calloc(count ? static_cast<size_t>(count) : 1, size);
}

const char* LoadTrack(MIDI_READER& reader, MIDI_TRACK* track, int index) {
    uint8_t header[8];
    if (!reader.Read(header, sizeof header) || std::memcmp(header, "MTrk", 4) != 0)
        return MSG_TRACK_CHUNK;
    track->dwLength = Swap32(header + 4);
    track->lpData = static_cast<uint8_t*>(AllocZeroed(track->dwLength, 1));
    if (!track->lpData) return MSG_MEMORY;
    // A chunk shorter than its stated length is refused. An empty one passes here but fails
    // validation at its first delta time.
    if (!reader.Read(track->lpData, static_cast<uint32_t>(track->dwLength))) return MSG_TRACK_CHUNK;
    if (const char* problem = ValidateTrack(track, index)) {
        std::snprintf(szLoaderMessage, sizeof szLoaderMessage, "Error encountered in file: %s",
                      problem);
        return szLoaderMessage;
    }
    return nullptr;
}

} // namespace

// The int result keeps the byte 0xFF (255) distinct from the end mark -1.
int ReadTrackByte(const uint8_t*& position, const uint8_t* end) {
    if (position >= end) return -1;
    return *position++;
}

// Each byte adds seven bits, and a clear top bit ends the number: 0x81 0x48 gives 1 x 128 + 72 =
// 200.
int32_t ReadVarLen(const uint8_t*& position, const uint8_t* end) {
    int32_t value = 0;
    for (;;) {
        const int byte = ReadTrackByte(position, end);
        // Tested before multiplying, so the largest result is 0x7FFFFF x 128 + 127 = 0x3FFFFFFF
        // and int32_t cannot overflow.
        if (byte < 0 || value > 0x7FFFFF) return -1;
        value = value * 128 + (byte & 0x7F);
        if (byte < 0x80) return value;
    }
}

// Walks delta time and event in turn until End of Track, the one way to succeed. The bytes 00 90
// 3C 40, 0A 3E 40, 00 FF 2F 00 hold a note, a second one 10 ticks later under the same status, and
// the end, so nTotalTicks becomes 10.
const char* ValidateTrack(MIDI_TRACK* track, int index) {
    const uint8_t* position = track->lpData;
    const uint8_t* const end = track->lpData + track->dwLength;
    int status = -1; // no channel status yet
    track->nTotalTicks = 0;
    for (;;) {
        const int32_t delta = ReadVarLen(position, end);
        if (delta < 0)
            return TrackProblem(index, position, track, "Track %i Offset %i: Delta-time problem.");
        // Added unsigned, where overflow is defined. The sum stays below 2^32, so a total too
        // large for int32_t always shows as negative.
        track->nTotalTicks = static_cast<int32_t>(static_cast<uint32_t>(track->nTotalTicks) +
                                                  static_cast<uint32_t>(delta));
        if (track->nTotalTicks < 0)
            return TrackProblem(index, position, track,
                                "Track %i Offset %i: Total ticks can't fit in integer.");
        const int first = ReadTrackByte(position, end);
        if (first < 0)
            return TrackProblem(index, position, track, "Track %i Offset %i: First byte problem.");

        if (first == 0xFF) {
            const int type = ReadTrackByte(position, end);
            if (type < 0)
                return TrackProblem(index, position, track,
                                    "Track %i Offset %i: Second byte problem on meta-event.");
            // The delta time before this event is already counted; whatever follows the type byte
            // is not examined.
            if (type == 0x2F) return nullptr;
            // The type only selects the wording of the message; both kinds are skipped alike.
            const bool bText = type <= 6 || type == 127;
            const int32_t length = ReadVarLen(position, end);
            if (length < 0)
                return TrackProblem(
                    index, position, track,
                    bText ? "Track %i Offset %i: Variable-length problem on meta-event."
                          : "Track %i Offset %i: Length problem on meta-event.");
            if (!SkipData(position, end, length))
                return TrackProblem(index, position, track,
                                    bText
                                        ? "Track %i Offset %i: Variable-length data on meta-event."
                                        : "Track %i Offset %i: Data problem on meta-event.");
            continue;
        }
        if (first == 0xF0 || first == 0xF7) {
            const int32_t length = ReadVarLen(position, end);
            if (length < 0)
                return TrackProblem(
                    index, position, track,
                    "Track %i Offset %i: Variable-length problem on SysEx message.");
            if (!SkipData(position, end, length))
                return TrackProblem(index, position, track,
                                    "Track %i Offset %i Variable-Length data on SysEx message.");
            continue;
        }
        // A data byte before any channel status would go out without a status byte: such a track
        // is refused rather than played wrong.
        if (first > 0xF0 || (first < 0x80 && status < 0))
            return TrackProblem(index, position, track,
                                "Track %i Offset %i: Incorrect first byte.");
        // Without a new status byte, first is itself the first data byte and the previous status
        // still applies.
        if (first >= 0x80) {
            status = first;
            const int data = ReadTrackByte(position, end);
            if (data < 0 || data >= 0x80)
                return TrackProblem(index, position, track,
                                    "Track %i Offset %i: Message first data byte problem.");
        }
        const int kind = status >> 4;
        // Program change (0xC) and channel pressure (0xD) carry one data byte, the other channel
        // messages two.
        if (kind == 0xC || kind == 0xD) continue;
        const int data = ReadTrackByte(position, end);
        if (data < 0 || data >= 0x80)
            return TrackProblem(index, position, track,
                                "Track %i Offset %i: Message second data byte problem.");
    }
}

// The pointers are nulled, so a second call frees nothing. nTracks must still match the array.
void FreeMidiFile(MIDI_FILE* song) {
    if (song->lpTracks) {
        for (int i = 0; i < song->nTracks; ++i) {
            std::free(song->lpTracks[i].lpData);
            song->lpTracks[i].lpData = nullptr;
        }
    }
    std::free(song->lpTracks);
    song->lpTracks = nullptr;
}

const char* LoadMidiData(MIDI_READER& reader, MIDI_FILE* song) {
    uint8_t header[14];
    if (!reader.Read(header, sizeof header)) return MSG_FILE_HEADER;
    if (std::memcmp(header, "RIFF", 4) == 0) {
        // The song chunk of a RIFF file: "MThd" stands 20 bytes from its start.
        reader.Skip(6);
        // The 14 bytes already read and the 6 skipped make up the 20.
        if (!reader.Read(header, sizeof header)) return MSG_FILE_HEADER;
        if (std::memcmp(header, "RIFF", 4) == 0) reader.Skip(6);
    }
    // A length of 6 means the 14 bytes read are the whole header and the first track chunk comes
    // next.
    if (std::memcmp(header, "MThd", 4) != 0 || Swap32(header + 4) != 6) return MSG_HEADER_CHUNK;
    song->nFormat = Swap16(header + 8);
    song->nTracks = Swap16(header + 10);
    song->nDivision = Swap16(header + 12);
    // The top bit of the division marks SMPTE timing, which makes the signed value negative.
    if (song->nDivision < 0) return MSG_SMPTE;
    // The standard's default of 120 quarter notes a minute, in force until the song sets a tempo.
    song->dwTempo = 500000;
    if (song->nFormat < 0 || song->nFormat > 2 || (song->nFormat == 0 && song->nTracks != 1))
        return MSG_INCONSISTENT;
    if (song->nFormat == 2) return MSG_FORMAT;

    // Zero filling matters: if track i fails, FreeMidiFile meets null data pointers in the tracks
    // after it. An array the song already held is not released here, so the caller must do that
    // first.
    song->lpTracks = static_cast<MIDI_TRACK*>(AllocZeroed(song->nTracks, sizeof(MIDI_TRACK)));
    if (!song->lpTracks) {
        FreeMidiFile(song);
        return MSG_MEMORY;
    }
    for (int i = 0; i < song->nTracks; ++i) {
        if (const char* problem = LoadTrack(reader, &song->lpTracks[i], i)) {
            FreeMidiFile(song);
            return problem;
        }
    }
    return nullptr;
}

const char* LoadMidiFile(const char* path, MIDI_FILE* song) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return MSG_OPEN;
    // Closes the file on return, whether loading succeeds or fails.
    FILE_READER reader(file);
    return LoadMidiData(reader, song);
}
