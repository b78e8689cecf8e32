#include "midi_bytes.h"
#include "music/MidiMemoryReader.h"
#include "SongRun.h"

#include <gtest/gtest.h>

#include <array>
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

// What the plain tick engine does with a song, period after period up to nMaxPeriods: the
// messages, and how the run ends as RunSong tells it. Time stands still after the last period in
// which a track moved (an event went out or a countdown changed).
SONG_RUN PlainRun(MIDI_FILE& song, uint32_t nMaxPeriods, RECORDER& recorder) {
    class STAMPER final : public MIDI_SINK {
      public:
        explicit STAMPER(RECORDER& recorder) : recorder(recorder) {}
        void ShortMsg(uint32_t dwMsg) override { recorder.ShortMsg(nPeriod, dwMsg); }
        uint32_t nPeriod = 0;
        RECORDER& recorder;
    } stamper(recorder);
    song.fSpeed = 1.0f;
    song.uPeriod = 1;
    RewindSong(&song);
    uint32_t nLastMoved = 0;
    std::vector<std::pair<uint8_t*, float>> before(song.nTracks);
    for (; stamper.nPeriod < nMaxPeriods; ++stamper.nPeriod) {
        for (int i = 0; i < song.nTracks; ++i)
            before[i] = {song.lpTracks[i].lpPos, song.lpTracks[i].fTicksToNext};
        if (!PlayTick(&song, stamper)) return {SONG_ENDED, stamper.nPeriod + 1};
        for (int i = 0; i < song.nTracks; ++i)
            if (before[i] != std::make_pair(song.lpTracks[i].lpPos, song.lpTracks[i].fTicksToNext))
                nLastMoved = stamper.nPeriod;
    }
    if (nLastMoved + 1 >= nMaxPeriods) return {SONG_TOO_LONG, nMaxPeriods};
    return {SONG_STALLED, nLastMoved + 2};
}

BYTES VarLen(uint32_t value) {
    BYTES bytes{uint8_t(value & 0x7F)};
    while (value >>= 7)
        bytes.insert(bytes.begin(), uint8_t(0x80 | (value & 0x7F)));
    return bytes;
}

// Runs the song both ways and expects the same; returns how the plain engine ended.
SONG_RUN_END ExpectPlainRun(const BYTES& song, uint32_t nMaxPeriods, int n) {
    SONG fast(song), plain(song);
    RECORDER got, want;
    const SONG_RUN run = fast.Run(got, nMaxPeriods);
    const SONG_RUN wanted = PlainRun(plain.song, nMaxPeriods, want);
    EXPECT_EQ(got.sent, want.sent) << "song " << n;
    EXPECT_EQ(run.nEnd, wanted.nEnd) << "song " << n;
    EXPECT_EQ(run.nPeriods, wanted.nPeriods) << "song " << n;
    return wanted.nEnd;
}

BYTES SetTempo(BYTES delta, uint32_t tempo) {
    return Join(
        {delta, {0xFF, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)}});
}

// The song checker looks at a waiting track only once it could be due, and counts it across
// tempo changes in one go; it must send what the plain engine sends, in the same periods, and
// end as it ends. The songs change the tempo from several tracks, often in one period and to
// rates halfway on the float grid or too slow to move a countdown at all.
TEST(MidiSequencer, SongRunPlaysAsThePlainEnginePlays) {
    // A countdown too slow to move at the first tempo, looked at before it changes; and one
    // counted across tempo changes to a rate halfway on its float grid.
    const BYTES slowThenFast =
        Format1(1, {Join({SetTempo({0}, 0xFFFFFF), SetTempo(VarLen(600), 1000), NoteOn({0}, 60),
                          EndOfTrack()}),
                    Join({NoteOn(VarLen(1500), 61), EndOfTrack()})});
    BYTES halfway;
    for (const uint32_t tempo : {256000, 256000, 500000, 256000, 256000, 300000, 300000, 256000})
        halfway = Join({halfway, SetTempo({1}, tempo)});
    const BYTES acrossHalfway = Format1(
        129, {Join({halfway, EndOfTrack()}), Join({NoteOn(VarLen(106256), 61), EndOfTrack()})});
    // What the plain engine sends for them, found with PlainRun (which takes seconds here).
    const std::pair<BYTES, SENT> fixed[] = {
        {slowThenFast, {{9844083, NoteMsg(60)}, {9845582, NoteMsg(61)}}},
        {acrossHalfway, {{211500, NoteMsg(61)}}},
    };
    for (const auto& [song, sent] : fixed) {
        SONG s(song);
        RECORDER recorder;
        const SONG_RUN run = s.Run(recorder, 10000000);
        EXPECT_EQ(recorder.sent, sent);
        EXPECT_EQ(run.nEnd, SONG_ENDED);
        EXPECT_EQ(run.nPeriods, sent.back().first + 1);
    }

    std::mt19937 random(34);
    auto upTo = [&random](uint32_t most) {
        return std::uniform_int_distribution<uint32_t>(0, most)(random);
    };
    constexpr uint32_t MAX_PERIODS = 8000;
    int counts[3] = {};
    for (int n = 0; n < 120; ++n) {
        const uint16_t division = std::array<uint16_t, 6>{1, 96, 129, 250, 480, 960}[upTo(5)];
        // A tempo of 1000 * division * 2^j / odd: a rate of odd / 2^j ticks, which is halfway
        // on the float grid of the countdowns about 2^(24 - j) ticks from their event.
        auto dyadic = [&](uint64_t odd) {
            const uint64_t scaled = 1000ull * division << upTo(14);
            const uint64_t tempo = scaled / odd;
            return tempo * odd == scaled && tempo <= 0xFFFFFF ? uint32_t(tempo) : 500000u;
        };
        const int nTracks = 1 + static_cast<int>(upTo(n % 3 ? 8 : 30));
        BYTES song = MidiHeader(1, uint16_t(nTracks), division);
        for (int i = 0; i < nTracks; ++i) {
            BYTES data;
            for (uint32_t k = upTo(8); k > 0; --k) {
                const uint32_t delta = std::array<uint32_t, 7>{
                    0, 1, upTo(300), upTo(3000), upTo(200000), upTo(0xFFFFFFF), 2}[upTo(6)];
                if (upTo(3) != 0) {
                    data = Join({data, NoteOn(VarLen(delta), uint8_t(upTo(127)))});
                    continue;
                }
                const uint32_t tempo = std::array<uint32_t, 6>{
                    dyadic(1), dyadic(3), dyadic(129), 0xFFFFFF, 1, 1000 + upTo(2000000)}[upTo(5)];
                data = Join({data, SetTempo(VarLen(delta), tempo)});
            }
            song = Join({song, Track(Join({data, EndOfTrack()}))});
        }
        ++counts[ExpectPlainRun(song, MAX_PERIODS, n)];
    }
    // The songs end in each of the three ways.
    EXPECT_GT(counts[SONG_ENDED], 5);
    EXPECT_GT(counts[SONG_STALLED], 5);
    EXPECT_GT(counts[SONG_TOO_LONG], 5);

    // Tempo changes from a track that writes their length in two bytes, which the loader takes,
    // among tracks counting down across them.
    const auto longTempo = [](uint8_t delta, uint32_t tempo) {
        return BYTES{
            delta,         0xFF, 0x51, 0x80, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8),
            uint8_t(tempo)};
    };
    ExpectPlainRun(
        Format1(7, {Join({longTempo(8, 0x135BAC), longTempo(1, 0x064F4B), EndOfTrack()}),
                    Join({SetTempo({0x49}, 0x0449C6), NoteOn({0}, 60), EndOfTrack()}),
                    Join({SetTempo({2}, 0x08ACE8), SetTempo({1}, 0x07A120), SetTempo({1}, 0x001377),
                          EndOfTrack()}),
                    Join({SetTempo({1}, 0x00144B), SetTempo({1}, 0x0B31DD), EndOfTrack()}),
                    Join({SetTempo({10}, 0x0CD8AA), SetTempo({1}, 0x1CCF50),
                          SetTempo({1}, 0x07A120), EndOfTrack()})}),
        MAX_PERIODS, 2000);

    // A countdown far from its event, where the float grid rounds each period's step up past the
    // rate, beside a track that plays all along: it must be looked at before it is due.
    for (const auto& [tempo, delta] : {std::pair{146812u, 206727u}, std::pair{1084235u, 282398u}}) {
        BYTES other;
        for (int k = 0; k < 60; ++k)
            other = Join({other, NoteOn(VarLen(delta / 50), 61)});
        ExpectPlainRun(
            Format1(96, {Join({SetTempo({0}, tempo), NoteOn(VarLen(delta), 60), EndOfTrack()}),
                         Join({other, EndOfTrack()})}),
            4000000, static_cast<int>(tempo));
    }

    // Every track changes the tempo at the same ticks, round after round, with notes between:
    // periods in which many tracks change the tempo while many others are due.
    for (int n = 0; n < 12; ++n) {
        const int nTracks = 20 + static_cast<int>(upTo(40));
        const uint32_t nRound = 50 + upTo(400);
        BYTES song = MidiHeader(1, uint16_t(nTracks), 96);
        for (int i = 0; i < nTracks; ++i) {
            BYTES data;
            for (int round = 0; round < 4; ++round) {
                const uint32_t nNote = upTo(nRound);
                data = Join({data, NoteOn(VarLen(nNote), 60),
                             SetTempo(VarLen(nRound - nNote), 100000 + upTo(800000))});
            }
            song = Join({song, Track(Join({data, EndOfTrack()}))});
        }
        ExpectPlainRun(song, MAX_PERIODS, 1000 + n);
    }
}

} // namespace
