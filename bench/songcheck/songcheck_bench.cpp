// Prints what the song checker costs on a song, as a ratio to reading the song file (loading and
// validating it) measured in the same run: the program's own song, the long songs with many
// tracks that once took minutes, and their larger cousins, which show how the cost grows. The
// largest song the loader takes, 32,767 tracks whose events all fall in periods of their own, must
// be checked within 0.3 s, and any song within a second: each check's time is also printed as a
// ratio to its target.
#include "midi_bytes.h"
#include "music/MidiMessages.h"
#include "SongRun.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

// The checker's limit: a day of 1 ms periods.
constexpr uint32_t MAX_PERIODS = 24u * 60 * 60 * 1000;

BYTES VarLen(uint32_t value) {
    BYTES bytes{uint8_t(value & 0x7F)};
    while (value >>= 7)
        bytes.insert(bytes.begin(), uint8_t(0x80 | (value & 0x7F)));
    return bytes;
}

// Whole numbers drawn from least to most, from a seed of their own: each song the same in every
// run.
class BETWEEN {
  public:
    explicit BETWEEN(unsigned seed) : random(seed) {}
    uint32_t operator()(uint32_t least, uint32_t most) {
        return std::uniform_int_distribution<uint32_t>(least, most)(random);
    }

  private:
    std::mt19937 random;
};

// A Set Tempo event delta ticks after the one before.
BYTES SetTempo(uint32_t delta, uint32_t tempo) {
    return Join({VarLen(delta),
                 {0xFF, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)}});
}

BYTES Song(uint16_t format, uint16_t division, const std::vector<BYTES>& tracks) {
    BYTES song = MidiHeader(format, uint16_t(tracks.size()), division);
    for (const BYTES& track : tracks)
        song = Join({song, Track(track)});
    return song;
}

// nTracks tracks at division 96, each one note nTicks in.
BYTES NoteEach(int nTracks, uint32_t nTicks) {
    return Song(1, 96,
                std::vector<BYTES>(nTracks, Join({VarLen(nTicks), {0x90, 60, 64}, EndOfTrack()})));
}

// nTracks tracks, track i with one note i + 1 ticks in: at division 96 every note in a period of
// its own.
BYTES NoteInAPeriodOfItsOwn(int nTracks) {
    std::vector<BYTES> tracks;
    for (int i = 0; i < nTracks; ++i)
        tracks.push_back(Join({VarLen(uint32_t(i) + 1), {0x90, 60, 64}, EndOfTrack()}));
    return Song(1, 96, tracks);
}

// nTracks tracks of three notes at random times within 180,000 ticks; track 0 changes the tempo
// 20 times as well.
BYTES NotesScattered(int nTracks) {
    BETWEEN between(11);
    auto upTo = [&](uint32_t most) { return between(0, most); };
    std::vector<BYTES> tracks;
    for (int i = 0; i < nTracks; ++i) {
        BYTES track;
        for (int k = 0; i == 0 && k < 20; ++k) {
            const uint32_t tempo = 100000 + upTo(800000);
            track = Join({track, SetTempo(1000 + upTo(19000), tempo)});
        }
        for (int k = 0; k < 3; ++k)
            track = Join(
                {track, VarLen(upTo(60000)), {uint8_t(0x90 | i % 16), uint8_t(upTo(127)), 64}});
        tracks.push_back(Join({track, EndOfTrack()}));
    }
    return Song(1, 96, tracks);
}

// nTracks tracks: track 0 changes the tempo nChanges times, 200 ticks apart, and every other one
// plays a note at a random time within those changes: every change finds most tracks waiting.
BYTES NotesAmongTempoChanges(int nTracks, int nChanges) {
    BETWEEN between(7);
    std::vector<BYTES> tracks(1);
    for (int k = 0; k < nChanges; ++k) {
        const uint32_t tempo = between(100000, 900000);
        tracks[0] = Join({tracks[0], SetTempo(200, tempo)});
    }
    tracks[0] = Join({tracks[0], EndOfTrack()});
    for (int i = 1; i < nTracks; ++i)
        tracks.push_back(Join({VarLen(between(20000, 200 * uint32_t(nChanges))),
                               {0x90, 60, 64},
                               VarLen(between(1, 500)),
                               {0x80, 60, 0},
                               EndOfTrack()}));
    return Song(1, 96, tracks);
}

// nTracks tracks: every nTracks / nChangers-th one changes the tempo 30 times, 1,000 to 12,000
// ticks apart, and every other one plays a note at a random time within 2,000,000 ticks: the
// tracks between two tempo tracks count down at rates of their own.
BYTES NotesAmongTempoTracks(int nTracks, int nChangers) {
    BETWEEN between(5);
    std::vector<BYTES> tracks;
    for (int i = 0; i < nTracks; ++i) {
        BYTES track;
        if (i % (nTracks / nChangers) == 0) {
            for (int k = 0; k < 30; ++k) {
                const uint32_t tempo = between(100000, 900000);
                track = Join({track, SetTempo(between(1000, 12000), tempo)});
            }
        } else {
            track = Join({VarLen(between(20000, 2000000)),
                          {0x90, 60, 64},
                          VarLen(between(1, 500)),
                          {0x80, 60, 0}});
        }
        tracks.push_back(Join({track, EndOfTrack()}));
    }
    return Song(1, 96, tracks);
}

// nTracks tracks, each of which changes the tempo nRounds times, 1,000 to 12,000 ticks apart or,
// if bSameTicks, every 2,000 ticks, as every other track does, and then plays a note.
BYTES TempoFromEveryTrack(int nTracks, int nRounds, bool bSameTicks) {
    BETWEEN between(6);
    std::vector<BYTES> tracks;
    for (int i = 0; i < nTracks; ++i) {
        BYTES track;
        for (int k = 0; k < nRounds; ++k) {
            const uint32_t tempo = between(100000, 900000);
            track = Join({track, SetTempo(bSameTicks ? 2000 : between(1000, 12000), tempo)});
        }
        tracks.push_back(Join({track,
                               VarLen(between(1, 5000)),
                               {0x90, 60, 64},
                               VarLen(between(1, 500)),
                               {0x80, 60, 0},
                               EndOfTrack()}));
    }
    return Song(1, 96, tracks);
}

// nTracks tracks of 2 to 15 events up to 1,000 ticks apart at division 8,192; every fifth one sets
// a tempo in most of its events, from the fastest to the slowest there are: thousands of tempo
// tracks among tracks that are due all along.
BYTES DenseTempoTracks(int nTracks) {
    BETWEEN between(8);
    std::vector<BYTES> tracks;
    for (int i = 0; i < nTracks; ++i) {
        BYTES track;
        for (uint32_t k = between(2, 15); k > 0; --k) {
            const uint32_t delta =
                std::array<uint32_t, 3>{0, 1000, between(0, 1000)}[between(0, 2)];
            if (i % 5 == 0 && between(0, 9) < 6) {
                const uint32_t tempo =
                    std::array<uint32_t, 5>{between(1, 5000), 0xFFFFFF, between(1, 0xFFFFFF),
                                            500000, 500000}[between(0, 4)];
                track = Join({track, SetTempo(delta, tempo)});
            } else {
                track = Join({track, VarLen(delta), {0x90, uint8_t(60 + k), 64}});
            }
        }
        tracks.push_back(Join({track, EndOfTrack()}));
    }
    return Song(1, 8192, tracks);
}

// One track of 40 notes 3,000,000 ticks (over four hours) apart: the checker stops it at a day.
BYTES PastADay() {
    BYTES track;
    for (int k = 0; k < 40; ++k)
        track =
            Join({track, VarLen(3000000), {0x90, uint8_t(60 + k % 12), uint8_t(k % 2 ? 0 : 64)}});
    return Song(0, 96, {Join({track, EndOfTrack()})});
}

class COUNTER final : public MIDI_PERIOD_SINK {
  public:
    void ShortMsg(uint32_t, uint32_t) override { ++nMessages; }
    uint32_t nMessages = 0;
};

template <class WORK> double BestSeconds(WORK work) {
    using CLOCK = std::chrono::steady_clock;
    double best = 1e9, total = 0;
    for (int n = 0; n < 3 || (total < 0.3 && n < 1000); ++n) {
        const auto start = CLOCK::now();
        work();
        const double seconds = std::chrono::duration<double>(CLOCK::now() - start).count();
        best = std::min(best, seconds);
        total += seconds;
    }
    return best;
}

void Measure(const char* name, const std::string& path, double dTargetSeconds = 1.0) {
    MIDI_FILE song{};
    const double read = BestSeconds([&] {
        if (!LoadMidiFile(path.c_str(), &song)) FreeMidiFile(&song);
    });
    SONG_RUN run{};
    COUNTER counter;
    const double check = BestSeconds([&] {
        counter = COUNTER{};
        if (!LoadMidiFile(path.c_str(), &song) && SongHasLength(&song))
            run = RunSong(&song, MAX_PERIODS, counter);
        FreeMidiFile(&song);
    });
    static const char* const ends[] = {"ends", "stalls", "cut at a day"};
    std::printf("%-44s %7ju bytes %5u messages, %s after %9u ms: read %8.3f ms, check %8.3f ms = "
                "%7.1f x reading, %.3f of its %.1f s target\n",
                name, std::uintmax_t(std::filesystem::file_size(path)), counter.nMessages,
                ends[run.nEnd], run.nPeriods, read * 1e3, check * 1e3, check / read,
                check / dTargetSeconds, dTargetSeconds);
}

} // namespace

int main() {
    Measure("tinto2.mid", PIGMENTIA_ASSET_DIR "/tinto2.mid");
    const struct {
        const char* name;
        BYTES song;
        double dTargetSeconds;
    } songs[] = {
        {"2000 tracks, a note each 200,000 ticks in", NoteEach(2000, 200000), 1.0},
        {"4000 tracks, a note each 200,000 ticks in", NoteEach(4000, 200000), 1.0},
        {"8000 tracks, a note each 200,000 ticks in", NoteEach(8000, 200000), 1.0},
        {"2000 tracks, a note each 2,000,000 ticks in", NoteEach(2000, 2000000), 1.0},
        {"2000 tracks, 3 notes each, 20 tempo changes", NotesScattered(2000), 1.0},
        {"4000 tracks, 3 notes each, 20 tempo changes", NotesScattered(4000), 1.0},
        {"32767 tracks, a note each in its own period", NoteInAPeriodOfItsOwn(32767), 0.3},
        {"32767 tracks, 3 notes each, 20 tempo changes", NotesScattered(32767), 1.0},
        {"32767 tracks, one note, 1000 tempo changes", NotesAmongTempoChanges(32767, 1000), 1.0},
        {"32767 tracks, one note, 10000 tempo changes", NotesAmongTempoChanges(32767, 10000), 1.0},
        {"32767 tracks, 301 of them change the tempo", NotesAmongTempoTracks(32767, 300), 1.0},
        {"32767 tracks, every one changes the tempo", TempoFromEveryTrack(32767, 1, false), 1.0},
        {"8000 tracks change the tempo at 8 same ticks", TempoFromEveryTrack(8000, 8, true), 1.0},
        {"16000 tracks, 3200 set tempos among notes", DenseTempoTracks(16000), 1.0},
        {"one track longer than a day", PastADay(), 1.0},
    };
    const std::string path =
        (std::filesystem::temp_directory_path() / "pigmentia-songcheck-bench.mid").string();
    for (const auto& song : songs) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(song.song.data()), song.song.size());
        Measure(song.name, path, song.dTargetSeconds);
    }
    std::filesystem::remove(path);
    return 0;
}
