/*
 * Feeds hand-built songs to the MIDI loader and checks the exact error text, the loaded fields and
 * the release of memory. Most songs are put together from the byte helpers and read from memory
 * through Load, while LoadAndFree adds the check that tracks exist exactly when loading succeeded.
 * The variable-length number reader is tested by itself as well, and the last test goes through
 * real files to compare a bare song with a RIFF-wrapped one.
 */
#include "midi_bytes.h"
#include "music/MidiFile.h"
#include "music/MidiMemoryReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The messages that several cases share. Tests compare the whole text, so a changed letter or full
// stop in the loader must be changed here too.
const char* const HEADER_CHUNK = "Error encountered when reading the MIDI header chunk.";
const char* const INCONSISTENT = "Error due to inconsistent information in MIDI header chunk.";
const char* const TRACK_CHUNK = "Error encountered when reading track chunk.";

// Delta time 0, note-on for channel 0, then two data bytes. The fixed length of 4 is what the
// offsets in the cases below are counted with.
const BYTES NOTE = {0x00, 0x90, 0x40, 0x40};
const BYTES VALID = Join({NOTE, EndOfTrack()});

// Loads bytes; the text is empty on success.
std::string Load(const BYTES& bytes, MIDI_FILE* song) {
    MIDI_MEMORY_READER reader(bytes.data(), bytes.size());
    // A null result means success; turning it into an empty string lets one comparison serve both
    // outcomes.
    const char* problem = LoadMidiData(reader, song);
    return problem ? problem : "";
}

std::string LoadAndFree(const BYTES& bytes) {
    MIDI_FILE song{};
    const std::string problem = Load(bytes, &song);
    // Holds in both directions: even the song with no tracks must come back with a non-null track
    // pointer, and every failed load must leave it null.
    EXPECT_EQ(song.lpTracks == nullptr, !problem.empty()) << "a failed load keeps no tracks";
    // Also called after a failed load, so releasing a song whose track pointer is null has to
    // work.
    FreeMidiFile(&song);
    return problem;
}

// Errors found inside a track's events carry this prefix; errors in the chunks around them come
// without it.
std::string InTrack(const char* problem) {
    return std::string("Error encountered in file: ") + problem;
}

// Track 2 of three: a note-on whose second data byte, at index 56, is a status byte.
BYTES SecondDataByteAt56() {
    // These 5 bytes and twelve notes of 4 make 53, so the last note's delta is at 53, its status
    // at 54 and its data bytes at 55 and 56. The loader reports 57, because its offset is the
    // position after the byte it has just read.
    BYTES prefix = {0x81, 0x00, 0x90, 0x40, 0x40}; // a two-byte delta time first: 5 bytes
    for (int i = 0; i < 12; ++i)
        prefix = Join({prefix, NOTE});
    return Join({prefix, {0x00, 0x90, 0x40, 0x90}, EndOfTrack()});
}

TEST(MidiFile, LoaderCases) {
    // 0x81 gives 1 * 128 and 0x48 adds 72. A length above 127 is the smallest kind that needs more
    // than one byte.
    const BYTES meta200 = {0x81, 0x48}; // 200 as a two-byte quantity
    const BYTES text200 = Join({{0x00, 0xFF, 0x01}, meta200, BYTES(200, 'a'), EndOfTrack()});
    const BYTES cue200 = Join({{0x00, 0xFF, 0x08}, meta200, BYTES(200, 'a'), EndOfTrack()});
    // Two of these add up to 2147483646 ticks, so a further delta of 1 just fits a signed 32-bit
    // total and 2 does not. The failing case stops at offset 17: two events of 8 bytes and the one
    // delta byte.
    const BYTES big = {0x83, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x40, 0x40}; // 0x3FFFFFFF ticks on
    struct Case {
        const char* name;
        BYTES bytes;
        // The complete message, or empty if the song must load. Where a song has two faults, the
        // text also fixes which check comes first: SMPTE time with format 2 reports the time
        // codes. Offsets count from the start of the track's data, and tracks from 0.
        std::string problem;
    } cases[] = {
        {"format 1 with one track", Format1(480, {VALID}), ""},
        {"format 1 without tracks", MidiHeader(1, 0, 480), ""},
        {"format 0 with one track", Join({MidiHeader(0, 1, 96), Track(VALID)}), ""},
        {"short file", BYTES{'M', 'T', 'h', 'd', 0, 0, 0, 6},
         "Error encountered when reading the MIDI file header."},
        {"RIFF twice", RiffWrapped(RiffWrapped(Format1(480, {VALID}))), HEADER_CHUNK},
        {"header length 5", Join({MidiHeader(1, 1, 480, 5), Track(VALID)}), HEADER_CHUNK},
        {"header length 7", Join({MidiHeader(1, 1, 480, 7), Track(VALID)}), HEADER_CHUNK},
        {"no MThd", Join({Chunk("MThx", BYTES(6)), Track(VALID)}), HEADER_CHUNK},
        {"format 0 with two tracks", Join({MidiHeader(0, 2, 480), Track(VALID), Track(VALID)}),
         INCONSISTENT},
        {"format 2", Join({MidiHeader(2, 1, 480), Track(VALID)}),
         "The format of this MIDI file is not supported by this program."},
        {"format 3", Join({MidiHeader(3, 1, 480), Track(VALID)}), INCONSISTENT},
        {"negative format", Join({MidiHeader(0xFFFF, 1, 480), Track(VALID)}), INCONSISTENT},
        {"SMPTE before format 2", Join({MidiHeader(2, 1, 0xE728), Track(VALID)}),
         "The SMPTE time codes used in this file are not supported by this program."},
        {"track count with bit 15", MidiHeader(1, 0x8000, 480),
         "Error encountered when allocating memory for this file."},
        {"foreign chunk before MTrk",
         Join({MidiHeader(1, 1, 480), Chunk("XFIH", BYTES(4)), Track(VALID)}), TRACK_CHUNK},
        {"track chunk header cut", Join({MidiHeader(1, 1, 480), Tag("MTrk"), {0, 0}}), TRACK_CHUNK},
        {"track data cut", Join({MidiHeader(1, 1, 480), Tag("MTrk"), Be32(9), VALID}), TRACK_CHUNK},
        {"second track missing", Join({MidiHeader(1, 2, 480), Track(VALID)}), TRACK_CHUNK},
        {"zero-length track", Format1(480, {VALID, {}}),
         InTrack("Track 1 Offset 0: Delta-time problem.")},
        {"no End of Track", Format1(480, {NOTE}), InTrack("Track 0 Offset 4: Delta-time problem.")},
        {"second data byte at index 56 of track 2",
         Format1(480, {VALID, VALID, SecondDataByteAt56()}),
         InTrack("Track 2 Offset 57: Message second data byte problem.")},
        {"first data byte is a status", Format1(480, {{0x00, 0x90, 0x80, 0x40}}),
         InTrack("Track 0 Offset 3: Message first data byte problem.")},
        {"meta type 1 of length 200", Format1(480, {text200}), ""},
        {"meta type 8 of length 200", Format1(480, {cue200}), ""},
        {"text meta cut", Format1(480, {{0x00, 0xFF, 0x01, 0x05, 'a'}}),
         InTrack("Track 0 Offset 5: Variable-length data on meta-event.")},
        {"text meta length cut", Format1(480, {{0x00, 0xFF, 0x7F, 0x81}}),
         InTrack("Track 0 Offset 4: Variable-length problem on meta-event.")},
        {"other meta cut", Format1(480, {{0x00, 0xFF, 0x20, 0x02, 0x00}}),
         InTrack("Track 0 Offset 5: Data problem on meta-event.")},
        {"other meta length cut", Format1(480, {{0x00, 0xFF, 0x51}}),
         InTrack("Track 0 Offset 3: Length problem on meta-event.")},
        {"meta type cut", Format1(480, {{0x00, 0xFF}}),
         InTrack("Track 0 Offset 2: Second byte problem on meta-event.")},
        {"SysEx cut", Format1(480, {{0x00, 0xF0, 0x03, 0x01}}),
         InTrack("Track 0 Offset 4 Variable-Length data on SysEx message.")},
        {"SysEx length cut", Format1(480, {{0x00, 0xF0, 0x80}}),
         InTrack("Track 0 Offset 3: Variable-length problem on SysEx message.")},
        {"bytes after End of Track", Format1(480, {Join({VALID, {0x12, 0x34}})}), ""},
        {"End of Track without its length", Format1(480, {{0x00, 0xFF, 0x2F}}), ""},
        {"End of Track with a wrong length", Format1(480, {{0x00, 0xFF, 0x2F, 0x85}}), ""},
        {"total ticks past 2147483647",
         Format1(480, {Join({big, big, {0x02, 0x90, 0x40, 0x40}, EndOfTrack()})}),
         InTrack("Track 0 Offset 17: Total ticks can't fit in integer.")},
        {"total ticks of 2147483647",
         Format1(480, {Join({big, big, {0x01, 0x90, 0x40, 0x40}, EndOfTrack()})}), ""},
        {"five-byte delta of 0", Format1(480, {Join({{0x80, 0x80, 0x80, 0x80}, VALID})}), ""},
        {"five-byte delta too large", Format1(480, {Join({{0x84, 0x80, 0x80, 0x80, 0x00}, VALID})}),
         InTrack("Track 0 Offset 5: Delta-time problem.")},
        {"running status after meta and SysEx",
         Format1(480, {Join({NOTE,
                             {0x00, 0xFF, 0x01, 0x00, 0x00, 0x41, 0x40},
                             {0x00, 0xF0, 0x01, 0xF7, 0x00, 0x42, 0x40},
                             EndOfTrack()})}),
         ""},
        {"program change keeps one data byte after meta",
         Format1(480,
                 {Join({{0x00, 0xC0, 0x05, 0x00, 0xFF, 0x01, 0x00, 0x00, 0x06}, EndOfTrack()})}),
         ""},
        {"F7 is system exclusive", Format1(480, {Join({{0x00, 0xF7, 0x01, 0x00}, EndOfTrack()})}),
         ""},
        {"data byte before any status", Format1(480, {Join({{0x00, 0x40, 0x40}, EndOfTrack()})}),
         InTrack("Track 0 Offset 2: Incorrect first byte.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadAndFree(c.bytes), c.problem) << c.name;

    // System messages other than SysEx have no place in a file. 0xF0 and 0xFF lie outside the loop
    // and 0xF7 is skipped, as these three start events the loader accepts. The offset is 2, just
    // after the delta and the status.
    for (int status = 0xF1; status <= 0xFE; ++status) {
        if (status == 0xF7) continue;
        EXPECT_EQ(LoadAndFree(Format1(480, {Join({{0x00, uint8_t(status)}, EndOfTrack()})})),
                  InTrack("Track 0 Offset 2: Incorrect first byte."))
            << std::hex << status;
    }
}

TEST(MidiFile, HeaderFieldsTracksAndTotalTicks) {
    MIDI_FILE song{};
    song.fSpeed = 2.5f; // a field the loader does not own stays as it was
    // The second track's delta is 0x83 0x60, or 3 * 128 + 96 = 480 ticks, and its End of Track
    // adds 0. The first track has only zero deltas, so a total carried from one track to the next
    // would show.
    ASSERT_EQ(
        Load(Format1(96, {VALID, Join({{0x83, 0x60, 0x90, 0x40, 0x40}, EndOfTrack()})}), &song),
        "");
    EXPECT_EQ(song.nFormat, 1);
    EXPECT_EQ(song.nTracks, 2);
    EXPECT_EQ(song.nDivision, 96);
    // The songs hold no tempo event, so this is the standard default of 500000 microseconds per
    // quarter note, 120 beats a minute.
    EXPECT_EQ(song.dwTempo, 500000);
    EXPECT_EQ(song.fSpeed, 2.5f);
    // The length covers the events alone, 4 bytes of note and 4 of End of Track, without the
    // chunk's 8-byte header.
    EXPECT_EQ(song.lpTracks[0].dwLength, 8);
    EXPECT_EQ(song.lpTracks[0].nTotalTicks, 0);
    EXPECT_EQ(song.lpTracks[1].nTotalTicks, 480);
    // The data starts at the track's first delta byte.
    EXPECT_EQ(song.lpTracks[1].lpData[0], 0x83);
    FreeMidiFile(&song);
    EXPECT_EQ(song.lpTracks, nullptr);
    FreeMidiFile(&song); // a second release finds nothing to do
}

TEST(MidiFile, VariableLengthQuantities) {
    struct Case {
        BYTES bytes;
        int32_t value;
        // How far the position moves, on failure too: a number that is cut short or too large
        // still uses up the bytes read, and the loader's offsets build on that.
        long consumed;
    } cases[] = {
        {{0x00}, 0, 1},
        {{0x7F}, 127, 1},
        {{0x81, 0x00}, 128, 2},
        {{0xFF, 0xFF, 0xFF, 0x7F}, 0x0FFFFFFF, 4},
        {{0x80, 0x80, 0x80, 0x80, 0x00}, 0, 5},
        {{0x83, 0xFF, 0xFF, 0xFF, 0x7F}, 0x3FFFFFFF, 5},
        {{0x84, 0x80, 0x80, 0x80, 0x00}, -1, 5},
        {{0x81}, -1, 1},
        {{}, -1, 0},
    };
    for (const Case& c : cases) {
        // A fresh pointer for each case, because ReadVarLen moves the one it is given.
        const uint8_t* position = c.bytes.data();
        EXPECT_EQ(ReadVarLen(position, c.bytes.data() + c.bytes.size()), c.value);
        EXPECT_EQ(position - c.bytes.data(), c.consumed);
    }
}

// Through the file: a RIFF-wrapped song loads exactly like the bare one; a missing file does not.
TEST(MidiFile, FilesBareAndRiffWrapped) {
    // Tracks of different length, 8 and 11 bytes, so swapped or misplaced track data cannot pass
    // as equal.
    const BYTES bare = Format1(480, {VALID, Join({{0x60, 0xC3, 0x01}, VALID})});
    const std::string dir = testing::TempDir();
    const std::string barePath = dir + "midi_file_bare.mid", riffPath = dir + "midi_file_riff.mid";
    // The stream is a temporary that closes at the end of its statement, so both files are fully
    // written before they are loaded.
    for (const auto& [path, bytes] : {std::pair{barePath, bare}, {riffPath, RiffWrapped(bare)}})
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    MIDI_FILE fromBare{}, fromRiff{};
    ASSERT_EQ(LoadMidiFile(barePath.c_str(), &fromBare), nullptr);
    ASSERT_EQ(LoadMidiFile(riffPath.c_str(), &fromRiff), nullptr);
    // Must hold before the loop, which uses one index for both track lists.
    ASSERT_EQ(fromRiff.nTracks, fromBare.nTracks);
    EXPECT_EQ(fromRiff.nDivision, fromBare.nDivision);
    for (int i = 0; i < fromBare.nTracks; ++i) {
        const MIDI_TRACK &a = fromBare.lpTracks[i], &b = fromRiff.lpTracks[i];
        // Comparing copies as vectors checks length and content together.
        EXPECT_EQ(BYTES(a.lpData, a.lpData + a.dwLength), BYTES(b.lpData, b.lpData + b.dwLength));
    }
    FreeMidiFile(&fromBare);
    FreeMidiFile(&fromRiff);
    std::remove(barePath.c_str());
    std::remove(riffPath.c_str());

    MIDI_FILE missing{};
    // Compares the characters, since the message's address says nothing about its text.
    EXPECT_STREQ(LoadMidiFile((dir + "midi_file_missing.mid").c_str(), &missing),
                 "File cannot be loaded for reading.");
}

} // namespace
