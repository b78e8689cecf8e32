// The book's song "tinto2.mid": the program's loader accepts it, it lasts one to two and a half
// minutes at its own tempo map, and every track ends together on a bar line so the loop is
// seamless.
#include <gtest/gtest.h>

#include <map>

#include "asset_files.h"
#include "music/MidiFile.h"

namespace {

struct TempoChange {
    int64_t tick;
    uint32_t microsPerQuarter;
};

// Walks one validated track, collecting the tempo changes, the time signatures and each channel's
// programs in order.
void ReadTrack(const MIDI_TRACK& track, std::vector<TempoChange>& tempos,
               std::map<int64_t, int>& barTicks, int division,
               std::map<int, std::vector<int>>& programs) {
    const uint8_t* p = track.lpData;
    const uint8_t* end = p + track.dwLength;
    int64_t tick = 0;
    int status = 0;
    while (p < end) {
        tick += ReadVarLen(p, end);
        int first = ReadTrackByte(p, end);
        if (first == 0xFF) {
            int type = ReadTrackByte(p, end);
            if (type == 0x2F) return;
            int32_t length = ReadVarLen(p, end);
            if (type == 0x51 && length == 3)
                tempos.push_back({tick, uint32_t(p[0] << 16 | p[1] << 8 | p[2])});
            if (type == 0x58 && length >= 2) barTicks[tick] = division * 4 * p[0] / (1 << p[1]);
            p += length;
        } else if (first == 0xF0 || first == 0xF7) {
            p += ReadVarLen(p, end);
        } else {
            if (first & 0x80) status = first, first = ReadTrackByte(p, end);
            if ((status & 0xF0) == 0xC0) programs[status & 0x0F].push_back(first);
            if ((status & 0xF0) != 0xC0 && (status & 0xF0) != 0xD0) ReadTrackByte(p, end);
        }
    }
}

TEST(AssetSong, LoaderAcceptsItAndItLoopsOnABarLine) {
    MIDI_FILE song{};
    const char* problem = LoadMidiFile(AssetPath("tinto2.mid").c_str(), &song);
    ASSERT_EQ(problem, nullptr) << problem;
    EXPECT_EQ(song.nFormat, 1);
    ASSERT_GE(song.nTracks, 4) << "a conductor track and three or more instruments";

    std::vector<TempoChange> tempos;
    std::map<int64_t, int> barTicks;
    std::map<int, std::vector<int>> programs;
    for (int t = 0; t < song.nTracks; ++t)
        ReadTrack(song.lpTracks[t], tempos, barTicks, song.nDivision, programs);
    EXPECT_GE(programs.size(), 3u) << "every instrument chooses its program";
    // The end leads into the start: each channel ends on the instrument it starts with.
    for (const auto& [channel, sequence] : programs)
        EXPECT_EQ(sequence.back(), sequence.front()) << "channel " << channel;
    ASSERT_FALSE(tempos.empty());
    EXPECT_EQ(tempos.front().tick, 0);
    ASSERT_FALSE(barTicks.empty());
    ASSERT_EQ(barTicks.begin()->first, 0);

    int64_t endTick = song.lpTracks[0].nTotalTicks;
    for (int t = 0; t < song.nTracks; ++t)
        EXPECT_EQ(song.lpTracks[t].nTotalTicks, endTick) << "track " << t << " ends elsewhere";
    // With the time signature fixed from the start, the end lies on a bar line.
    EXPECT_EQ(barTicks.size(), 1u);
    EXPECT_EQ(endTick % barTicks.begin()->second, 0);

    double seconds = 0;
    for (size_t i = 0; i < tempos.size(); ++i) {
        int64_t until = i + 1 < tempos.size() ? tempos[i + 1].tick : endTick;
        seconds +=
            double(until - tempos[i].tick) * tempos[i].microsPerQuarter / 1e6 / song.nDivision;
    }
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 150.0);
    FreeMidiFile(&song);
}

} // namespace
