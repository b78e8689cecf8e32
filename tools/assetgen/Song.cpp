#include "Song.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>
#include "FileOut.h"

namespace {

constexpr int kEighthsPerBar = 8;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "assetgen: score: %s\n", what.c_str());
    std::exit(1);
}

struct Note {
    int start, length, key; // in eighths from the section's start; key -1 is a rest
};

struct Section {
    std::vector<Note> melody;
    int melodyEighths = 0;
    std::vector<std::string> chords; // one per half bar
};

struct Voice {
    int program, channel, volume, pan;
};

struct Score {
    int tempo = 100, ticks = 480;
    std::map<std::string, Voice> voices;
    std::map<std::string, Section> sections;
    std::vector<std::pair<std::string, std::string>> plays; // voice, section
};

int KeyOf(const std::string& name) {
    static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                {'G', 7}, {'A', 9}, {'B', 11}};
    auto it = letters.find(name.empty() ? '?' : name[0]);
    if (it == letters.end() || name.size() < 2) Fail("bad pitch " + name);
    size_t pos = 1;
    int semis = it->second;
    if (name[pos] == '#')
        ++semis, ++pos;
    else if (name[pos] == 'b')
        --semis, ++pos;
    return 12 * (std::atoi(name.c_str() + pos) + 1) + semis;
}

void ReadPhrase(std::istringstream& in, Section& section) {
    std::string token;
    int barStart = section.melodyEighths;
    while (in >> token) {
        if (token == "|") {
            if (section.melodyEighths - barStart != 0 &&
                section.melodyEighths - barStart != kEighthsPerBar)
                Fail("a bar that does not hold eight eighths");
            barStart = section.melodyEighths;
            continue;
        }
        size_t dot = token.find('.');
        if (dot == std::string::npos) Fail("note without length: " + token);
        int length = std::atoi(token.c_str() + dot + 1);
        std::string pitch = token.substr(0, dot);
        section.melody.push_back({section.melodyEighths, length, pitch == "r" ? -1 : KeyOf(pitch)});
        section.melodyEighths += length;
    }
}

Score ReadScore(const std::string& path) {
    std::ifstream file(path);
    if (!file) Fail("cannot read " + path);
    Score score;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        if (word == "tempo") {
            in >> score.tempo;
        } else if (word == "ticks") {
            in >> score.ticks;
        } else if (word == "voice") {
            std::string name;
            Voice v{};
            in >> name >> v.program >> v.channel >> v.volume >> v.pan;
            score.voices[name] = v;
        } else if (word == "phrase") {
            std::string name;
            in >> name;
            ReadPhrase(in, score.sections[name]);
        } else if (word == "chords") {
            std::string name, chord;
            in >> name;
            while (in >> chord)
                score.sections[name].chords.push_back(chord);
        } else if (word == "song") {
            std::string voice, section;
            in >> voice;
            while (in >> section)
                score.plays.push_back({voice, section});
        } else {
            Fail("unknown line: " + line);
        }
    }
    for (auto& [name, s] : score.sections)
        if (s.melodyEighths != int(s.chords.size()) * kEighthsPerBar / 2)
            Fail("section " + name + ": melody and chords differ in length");
    return score;
}

// Root key (octave 3) and whether the chord is minor.
std::pair<int, bool> ChordOf(const std::string& name) {
    bool minor = name.size() > 1 && name.back() == 'm';
    return {KeyOf(name.substr(0, minor ? name.size() - 1 : name.size()) + "3"), minor};
}

struct Event {
    int tick;
    int order; // at one tick: note-offs first, then controls, then note-ons
    std::vector<uint8_t> bytes;
};

class Track {
  public:
    explicit Track(std::string name) : name_(std::move(name)) {}
    void add(int tick, int order, std::vector<uint8_t> bytes) {
        events_.push_back({tick, order, std::move(bytes)});
    }
    void note(int channel, int key, int velocity, int tick, int length) {
        add(tick, 2, {uint8_t(0x90 | channel), uint8_t(key), uint8_t(velocity)});
        add(tick + length, 0, {uint8_t(0x80 | channel), uint8_t(key), 0});
    }
    void voice(int tick, const Voice& v) {
        add(tick, 1, {uint8_t(0xC0 | v.channel), uint8_t(v.program)});
        add(tick, 1, {uint8_t(0xB0 | v.channel), 7, uint8_t(v.volume)});
        add(tick, 1, {uint8_t(0xB0 | v.channel), 10, uint8_t(v.pan)});
        add(tick, 1, {uint8_t(0xB0 | v.channel), 91, 40}); // a little reverb
    }
    std::vector<uint8_t> chunk(int endTick) const;

  private:
    std::string name_;
    std::vector<Event> events_;
};

void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = uint8_t(v & 0x7f);
        v >>= 7;
    } while (v);
    while (n--)
        out.push_back(uint8_t(groups[n] | (n ? 0x80 : 0)));
}

std::vector<uint8_t> Track::chunk(int endTick) const {
    std::vector<Event> events = events_;
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    PutVarLen(body, 0);
    body.insert(body.end(), {0xFF, 0x03, uint8_t(name_.size())});
    body.insert(body.end(), name_.begin(), name_.end());
    int now = 0;
    for (const Event& e : events) {
        if (e.tick > endTick) Fail("an event after the end of the song");
        PutVarLen(body, uint32_t(e.tick - now));
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    PutVarLen(body, uint32_t(endTick - now));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    ByteWriter out;
    out.bytes("MTrk", 4);
    out.u32be(uint32_t(body.size()));
    out.append(body);
    return out.written();
}

} // namespace

void WriteSong(const std::string& scorePath, const std::string& midiPath) {
    Score score = ReadScore(scorePath);
    const int eighth = score.ticks / 2, bar = eighth * kEighthsPerBar, half = bar / 2;

    Track conductor("Tinto"), melody("Melody"), harp("Harp"), bass("Bass"), drums("Shaker");
    uint32_t microsPerQuarter = uint32_t(60000000 / score.tempo);
    conductor.add(0, 1, {0xFF, 0x58, 4, 4, 2, 24, 8}); // 4/4
    conductor.add(0, 1, {0xFF, 0x59, 2, 0, 0});        // C major
    conductor.add(0, 1,
                  {0xFF, 0x51, 3, uint8_t(microsPerQuarter >> 16), uint8_t(microsPerQuarter >> 8),
                   uint8_t(microsPerQuarter)});
    auto voiceOf = [&score](const std::string& name) {
        auto it = score.voices.find(name);
        if (it == score.voices.end()) Fail("unknown voice " + name);
        return it->second;
    };
    harp.voice(0, voiceOf("harp"));
    bass.voice(0, voiceOf("bass"));
    drums.voice(0, voiceOf("drums"));

    int tick = 0;
    std::string lastVoice;
    for (auto& [voiceName, sectionName] : score.plays) {
        auto found = score.sections.find(sectionName);
        if (found == score.sections.end()) Fail("unknown section " + sectionName);
        const Section& section = found->second;
        Voice v = voiceOf(voiceName);
        if (voiceName != lastVoice) melody.voice(tick, v);
        lastVoice = voiceName;
        for (const Note& n : section.melody)
            if (n.key >= 0)
                melody.note(v.channel, n.key, n.start % 4 == 0 ? 84 : 72, tick + n.start * eighth,
                            n.length * eighth - 10);
        // Harp: the chord broken upwards in eighths; bass: root then fifth, a quarter each.
        for (size_t c = 0; c < section.chords.size(); ++c) {
            auto [root, minor] = ChordOf(section.chords[c]);
            int at = tick + int(c) * half;
            int third = root + (minor ? 3 : 4), fifth = root + 7;
            const int pattern[] = {root + 12, third + 12, fifth + 12, third + 24};
            for (int k = 0; k < 4; ++k)
                harp.note(1, pattern[k], k == 0 ? 72 : 60, at + k * eighth,
                          (k < 3 ? 2 : 1) * eighth);
            bass.note(2, root - 12, 80, at, 2 * eighth - 20);
            bass.note(2, fifth - 12, 66, at + 2 * eighth, 2 * eighth - 20);
            for (int k = 0; k < 4; ++k)
                drums.note(9, 70, k % 2 ? 48 : 64, at + k * eighth, eighth / 2); // maracas
            drums.note(9, 37, 52, at + 2 * eighth, eighth / 2); // side stick on the backbeat
        }
        tick += section.melodyEighths * eighth;
    }
    if (tick % bar != 0) Fail("the song does not end on a bar line");

    ByteWriter out;
    out.bytes("MThd", 4);
    out.u32be(6);
    out.u16be(1);
    out.u16be(5);
    out.u16be(uint16_t(score.ticks));
    for (Track* t : {&conductor, &melody, &harp, &bass, &drums})
        out.append(t->chunk(tick));
    out.save(midiPath);
}
