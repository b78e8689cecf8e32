#include "midi_bytes.h"
#include "music/MidiMemoryReader.h"
#include "SongRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

using SENT = std::vector<std::pair<uint32_t, uint32_t>>; // (period, message)

class RECORDER final : public MIDI_PERIOD_SINK {
  public:
    void ShortMsg(uint32_t nPeriod, uint32_t dwMsg) override { sent.emplace_back(nPeriod, dwMsg); }
    SENT sent;
};

class DISCARDER final : public MIDI_SINK {
  public:
    void ShortMsg(uint32_t) override {}
};

// A loaded song that releases itself.
struct SONG {
    explicit SONG(const BYTES& bytes) {
        MIDI_MEMORY_READER reader(bytes.data(), bytes.size());
        EXPECT_EQ(LoadMidiData(reader, &song), nullptr);
    }
    ~SONG() { FreeMidiFile(&song); }
    SONG_RUN Run(RECORDER& recorder, uint32_t nMaxPeriods = 100000) {
        return RunSong(&song, nMaxPeriods, recorder);
    }
    MIDI_FILE song{};
};

BYTES NoteOn(BYTES delta, uint8_t key) {
    return Join({delta, {0x90, key, 0x40}});
}

uint32_t NoteMsg(uint8_t key) {
    return 0x90u | key << 8 | 0x40u << 16;
}

TEST(MidiSequencer, EventGoesOutInThePeriodItsCountdownReachesZero) {
    struct Case {
        uint16_t division;
        BYTES delta;
        uint32_t period;
    } cases[] = {
        {500, {100}, 100}, // one tick per period exactly
        {480, {96}, 101},  // 0.96 ticks per period: the float countdown is still above 0 at 100
        {250, {0x81, 0x00}, 256},
    };
    for (const Case& c : cases) {
        SONG s(Format1(c.division, {Join({NoteOn(c.delta, 60), EndOfTrack()})}));
        RECORDER recorder;
        const SONG_RUN run = s.Run(recorder);
        EXPECT_EQ(recorder.sent, (SENT{{c.period, NoteMsg(60)}})) << c.division;
        EXPECT_EQ(run.nEnd, SONG_ENDED);
        EXPECT_EQ(run.nPeriods, c.period + 1) << "End of Track at delta 0 ends in the same period";
    }
}

TEST(MidiSequencer, DeltaZeroHeadsGoOutInPeriodZeroInTrackOrder) {
    SONG s(Format1(480, {Join({NoteOn({0}, 1), NoteOn({0}, 2), EndOfTrack()}),
                         Join({NoteOn({0}, 3), EndOfTrack()}),
                         Join({NoteOn({0}, 4), NoteOn({10}, 5), EndOfTrack()})}));
    RECORDER recorder;
    s.Run(recorder);
    EXPECT_EQ(
        recorder.sent,
        (SENT{
            {0, NoteMsg(1)}, {0, NoteMsg(2)}, {0, NoteMsg(3)}, {0, NoteMsg(4)}, {11, NoteMsg(5)}}));
}

// 250000 us per quarter note, half the default: two ticks per period at division 500.
TEST(MidiSequencer, SetTempoInTrackZeroActsOnLaterTracksInTheSameTick) {
    SONG s(Format1(500,
                   {Join({{10, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90}, NoteOn({4}, 1), EndOfTrack()}),
                    Join({NoteOn({21}, 2), EndOfTrack()})}));
    RECORDER recorder;
    s.Run(recorder);
    // Track 1 loses 2 ticks already in period 10; track 0 from period 11 on.
    EXPECT_EQ(recorder.sent, (SENT{{12, NoteMsg(1)}, {15, NoteMsg(2)}}));
}

TEST(MidiSequencer, ChannelMessagesPackedWithRunningStatusAcrossMetaAndSysEx) {
    SONG s(Format1(480, {Join({{0x00, 0xC3, 0x05, 0x00, 0xFF, 0x01, 0x01, 'x', 0x00, 0x06},
                               {0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xE1, 0x00, 0x40},
                               {0x00, 0xD2, 0x33, 0x00, 0x34},
                               EndOfTrack()})}));
    RECORDER recorder;
    s.Run(recorder);
    EXPECT_EQ(recorder.sent,
              (SENT{{0, 0x05C3}, {0, 0x06C3}, {0, 0x4000E1}, {0, 0x33D2}, {0, 0x34D2}}));
}

// Events the validator lets through but that do not fit the usual shape: playback keeps to the
// track (AddressSanitizer watches the exact-size track buffers) and keeps the tempo it has.
TEST(MidiSequencer, OddMetaEventsKeepPlaybackInsideTheTrack) {
    const BYTES cases[] = {
        Join({{0x00, 0xFF, 0x51, 0x01, 0x07}, NoteOn({100}, 9), {0x00, 0xFF, 0x2F}}),
        Join({{0x00, 0xFF, 0x51, 0x04, 0x00, 0x00, 0x01, 0x00}, NoteOn({100}, 9), EndOfTrack()}),
        Join({{0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00}, NoteOn({100}, 9), EndOfTrack()}),
    };
    for (const BYTES& track : cases) {
        SONG s(Format1(500, {track}));
        RECORDER recorder;
        EXPECT_EQ(s.Run(recorder).nEnd, SONG_ENDED);
        EXPECT_EQ(recorder.sent, (SENT{{100, NoteMsg(9)}}));
        EXPECT_EQ(s.song.dwTempo, 500000);
    }
}

TEST(MidiSequencer, TwoTracksEndingInOneTickEndTheSongInThatTick) {
    SONG s(Format1(500, {Join({NoteOn({0}, 1), {5, 0xFF, 0x2F, 0x00}}),
                         Join({NoteOn({2}, 2), {3, 0xFF, 0x2F, 0x00}})}));
    RECORDER recorder;
    const SONG_RUN run = s.Run(recorder);
    EXPECT_EQ(run.nEnd, SONG_ENDED);
    EXPECT_EQ(run.nPeriods, 6u);
}

TEST(MidiSequencer, DivisionZeroPlaysTheHeadsAndNeverEnds) {
    SONG s(Format1(0, {Join({NoteOn({0}, 1), NoteOn({1}, 2), EndOfTrack()}),
                       Join({NoteOn({0}, 3), EndOfTrack()})}));
    RECORDER recorder;
    const SONG_RUN run = s.Run(recorder);
    EXPECT_EQ(run.nEnd, SONG_STALLED);
    EXPECT_EQ(recorder.sent, (SENT{{0, NoteMsg(1)}, {0, NoteMsg(3)}}));
}

// The song checker counts a track down many periods at once; each count must land on the very
// float that the timer's period-by-period countdown reaches, including the halfway roundings.
TEST(MidiSequencer, CountdownRunLandsWhereThePeriodsOneByOneLand) {
    struct Case {
        float fTicks;
        int16_t division;
        int32_t tempo;
        uint32_t nMaxPeriods;
    };
    std::vector<Case> cases = {
        {200000, 96, 500000, 1100000}, // the note of a long song, due after about 17 minutes
        {100000, 129, 256000, 250000}, // 64.5 float steps per period: halfway every time
        {100001, 129, 256000, 250000},
        {100000.0078125f, 131, 256000, 250000}, // 65.5 steps from an odd count
        {8388609, 250, 500000, 100000},         // 0.5 per period from an odd 2^23 + 1
        {8388608, 250, 500000, 100000},
        {4194305, 125, 500000, 1000}, // a quarter per period: halfway, then stands still
        {1e9f, 96, 500000, 1000},     // too large to move at all
        {1e-40f, 1, 16777215, 1000},  // a denormal countdown is due at once
        {5, 0, 500000, 1000},         // division 0: no ticks pass
        {5, 480, 500000, 0},
    };
    std::mt19937 random(11);
    for (int i = 0; i < 300; ++i) {
        const auto division =
            static_cast<int16_t>(std::uniform_int_distribution<>(1, 32767)(random));
        const int32_t tempo = std::uniform_int_distribution<int32_t>(1, 0xFFFFFF)(random);
        const double rate = 1000.0 * division / tempo;
        const double periods = std::exp2(std::uniform_real_distribution<>(0, 17)(random));
        cases.push_back({static_cast<float>(rate * periods), division, tempo, 50000});
    }

    for (const Case& c : cases) {
        SONG s(Format1(c.division, {Join({NoteOn({0}, 60), EndOfTrack()})}));
        MIDI_FILE& song = s.song;
        RewindSong(&song);
        song.fSpeed = 1.0f;
        song.uPeriod = 1;
        song.dwTempo = c.tempo;
        MIDI_TRACK& track = song.lpTracks[0];
        GetVarLen(track.lpPos);
        track.bStarted = 1;
        track.fTicksToNext = c.fTicks;
        DISCARDER discarder;
        COUNTDOWN_RUN want = {COUNTDOWN_LIMIT, c.nMaxPeriods, 0};
        float fBefore = c.fTicks;
        for (uint32_t n = 1; n <= c.nMaxPeriods; ++n) {
            fBefore = track.fTicksToNext;
            PlayTrackTick(&song, 0, discarder);
            if (track.bEnded || track.fTicksToNext == fBefore) {
                want = {track.bEnded ? COUNTDOWN_DUE : COUNTDOWN_STILL, n, track.fTicksToNext};
                break;
            }
        }
        if (want.nEnd == COUNTDOWN_LIMIT) want.fTicksToNext = track.fTicksToNext;

        const double rate = TicksPerPeriod(&song);
        const COUNTDOWN_RUN got = RunCountdown(c.fTicks, rate, c.nMaxPeriods);
        const auto what = ::testing::Message() << c.fTicks << " ticks, rate " << rate;
        EXPECT_EQ(got.nEnd, want.nEnd) << what;
        EXPECT_EQ(got.nPeriods, want.nPeriods) << what;
        if (want.nEnd != COUNTDOWN_DUE) {
            EXPECT_EQ(got.fTicksToNext, want.fTicksToNext) << what;
        }
        if (want.nEnd == COUNTDOWN_DUE && want.nPeriods > 1) {
            const COUNTDOWN_RUN before = RunCountdown(c.fTicks, rate, want.nPeriods - 1);
            EXPECT_EQ(before.nEnd, COUNTDOWN_LIMIT) << what;
            EXPECT_EQ(before.fTicksToNext, fBefore) << what << ": the period before it is due";
        }
    }
}

} // namespace
