/*
 * Runs the music manager and its device object against a scripted system that opens no device and
 * waits for nothing, but records calls as text in one ordered list. Tests drive activation,
 * start-up, closing and restart requests and compare that list, so the order of calls counts as
 * much as the calls. Time passes only when a test calls PlayTick on the song, since the scripted
 * timer does not fire. The timer numbers in the list, counted from 1, tell which start of the song
 * a call belongs to.
 */
#include "midi_bytes.h"
#include "music/MidiManager.h"
#include "music/MidiSequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// How the system the tests run on joins a folder and a file name.
#ifdef _WIN32
constexpr char PATH_SEPARATOR = '\\';
#else
constexpr char PATH_SEPARATOR = '/';
#endif

// The system as the music sees it, scripted: devices by name (none for one whose capabilities
// cannot be read), a current directory, and a record of the calls that matter.
class SCRIPTED_SYSTEM final : public MIDI_SYSTEM {
  public:
    uint32_t OutGetNumDevs() override { return uint32_t(devices.size()); }
    // The index is not checked against the list, so a caller has to keep it below OutGetNumDevs.
    bool OutGetDevName(uint32_t index, char* szName, size_t size) override {
        if (!devices[index]) return false;
        std::snprintf(szName, size, "%s", devices[index]->c_str());
        return true;
    }
    // The attempt is recorded even when it fails. The handle is the address of a private member;
    // it only has to be non-null, as nothing here reads through it.
    void* OutOpen(int nDeviceID) override {
        calls.push_back("open " + std::to_string(nDeviceID));
        return bOpenFails ? nullptr : &device;
    }
    // A null handle gets its own text, so that a stop without an open device can be told from one
    // with a device.
    void OutReset(void* hMidiOut) override { calls.push_back(hMidiOut ? "reset" : "reset none"); }
    void OutShortMsg(void*, uint32_t dwMsg) override {
        calls.push_back("short " + std::to_string(dwMsg));
    }
    void OutClose(void*) override { calls.push_back("close"); }
    uint32_t GetMinPeriod() override { return 1; }
    void BeginPeriod(uint32_t) override { calls.push_back("begin period"); }
    void EndPeriod(uint32_t) override { calls.push_back("end period"); }
    // Numbers are never reused, so a "kill 1" after "timer 2" can only mean the first timer.
    uint32_t SetEvent(MIDI_FILE* song) override {
        calls.push_back("timer " + std::to_string(++nLastTimer));
        timerSong = song;
        return nLastTimer;
    }
    void KillEvent(uint32_t uTimerID) override {
        calls.push_back("kill " + std::to_string(uTimerID));
    }
    void Sleep(uint32_t ms) override { calls.push_back("sleep " + std::to_string(ms)); }
    // The directory is returned with a separator at its end. It needs room for its own length, the
    // separator and the terminating zero: a name of 8 characters fits a buffer of 10 and is
    // refused with 9.
    bool GetCurrentDir(char* szDir, size_t size) override {
        if (currentDir.size() + 1 >= size) return false;
        std::snprintf(szDir, size, "%s%c", currentDir.c_str(), PATH_SEPARATOR);
        return true;
    }
    void WriteLog(const char*) override {}

    std::vector<std::optional<std::string>> devices;
    bool bOpenFails = false;
    std::string currentDir;
    std::vector<std::string> calls;
    uint32_t nLastTimer = 0;
    // The song of the latest SetEvent; KillEvent leaves it in place.
    MIDI_FILE* timerSong = nullptr;

  private:
    int device = 0;
};

class NO_SINK final : public MIDI_SINK {
  public:
    void ShortMsg(uint32_t) override {}
};

// Opening a device, told by what it does to the synthesiser: the device is opened and reset, and
// then each of the 16 channels is put on program 0, the first General MIDI instrument, by a program
// change (status 0xC0 + channel, then the program), each followed by a 10 ms pause. The calls that
// follow the opening are returned.
std::vector<std::string> AfterDeviceOpening(const std::vector<std::string>& calls, int nDeviceID) {
    const std::vector<std::string> start = {"open " + std::to_string(nDeviceID), "reset"};
    // An EXPECT, not an ASSERT, because ASSERT cannot be used in a function that returns a value.
    // The code below therefore has to cope with a list shorter than these two calls.
    EXPECT_TRUE(calls.size() >= start.size() &&
                std::equal(start.begin(), start.end(), calls.begin()))
        << "the device opened and reset first";
    std::set<int> channels;
    size_t i = start.size();
    // Takes a message and its pause as one pair and stops at the first call that is not a message.
    // A message with nothing after it stays in the returned rest, where the caller's comparison
    // fails on it.
    for (; i + 1 < calls.size() && calls[i].rfind("short ", 0) == 0; i += 2) {
        const uint32_t dwMsg = uint32_t(std::stoul(calls[i].substr(6)));
        // Program 0 on channel 3 is 0xC3, recorded as "short 195": the high nibble gives 0xC0, the
        // low one the channel, and the bits from 8 up are zero.
        EXPECT_EQ(dwMsg & 0xF0, 0xC0u) << calls[i] << ": a program change";
        EXPECT_EQ(dwMsg >> 8, 0u) << calls[i] << ": program 0";
        EXPECT_TRUE(channels.insert(int(dwMsg & 0x0F)).second) << calls[i] << ": once a channel";
        EXPECT_EQ(calls[i + 1], "sleep 10") << "after " << calls[i];
    }
    EXPECT_EQ(channels.size(), 16u) << "every channel";
    // The min matters when the list held fewer than two calls: i starts at 2 and would point past
    // the end.
    return std::vector<std::string>(calls.begin() + std::ptrdiff_t(std::min(i, calls.size())),
                                    calls.end());
}

// What stopping a song does on an open device after its timer is killed. The kill is left out
// because its number differs from test to test.
const std::vector<std::string> SONG_STOP = {"end period", "reset", "sleep 10"};

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

void WriteFile(const std::string& path, const BYTES& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// One note at once and End of Track five ticks later, so the song ends after a few periods. The
// delta must not be zero: a song that takes no time is refused, as a later test shows.
const BYTES SONG_BYTES = Format1(500, {Join({{0x00, 0x90, 0x40, 0x40, 0x05, 0xFF, 0x2F, 0x00}})});

// A manager and its device object over the scripted system, and a folder holding the song.
struct MusicManager : testing::Test {
    MusicManager() {
        // The test's name is part of the folder, so tests of this fixture do not meet in each
        // other's files.
        folder = testing::TempDir() + "music_manager_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(folder);
        system.currentDir = folder;
        songPath = folder + PATH_SEPARATOR + "tinto2.mid";
        WriteFile(songPath, SONG_BYTES);
    }
    ~MusicManager() override {
        // The device is closed while all members still exist; they are destroyed only after this
        // body.
        messages.CloseDevice();
        std::filesystem::remove(songPath);
        std::filesystem::remove_all(folder);
    }
    // Start-up as the program does it, with the window active already.
    void StartUp() {
        // The order matters: with bInitialized still 0 the activation is only noted,
        // InitializeFileNames then finds the window active and starts the song, and from then on
        // each activation acts at once.
        manager.ActivateApp(1, &window);
        manager.InitializeFileNames(MusicFileNames, &window);
        manager.bInitialized = 1;
    }
    // Needs a song already handed to SetEvent, since timerSong is null before that. Reaching the
    // end restarts nothing by itself; a test has to call RestartSong.
    void PlayToTheEnd() {
        NO_SINK sink;
        while (PlayTick(system.timerSong, sink)) {
        }
    }

    // Declared first because the other two are built on it, and so destroyed last.
    SCRIPTED_SYSTEM system;
    MIDIMESSAGES messages{system};
    MIDI_MANAGER manager{messages, system};
    int window = 0;
    std::string folder, songPath;
};

TEST_F(MusicManager, DeviceChoiceAvoids401AndUnreadableDevices) {
    using NAME = std::optional<std::string>;
    struct Case {
        std::vector<NAME> devices;
        int chosen;
    } cases[] = {
        {{"MPU-401 UART", "Soft Synth"}, 1},
        {{"MPU-401 UART"}, -1},
        {{}, -1},
        {{std::nullopt, "Soft Synth"}, 1},
        {{std::nullopt}, -1},
        {{"Soft Synth", "Other Synth"}, 0},
        {{"Port 40", "40 1"}, 0},
    };
    for (const Case& c : cases) {
        system.devices = c.devices;
        // The cases share one object, so a -1 following a 1 also shows that an earlier choice does
        // not linger. The last case has "40" and "1" apart in its names, which does not count as
        // 401.
        messages.ChooseDevice();
        EXPECT_EQ(messages.nDeviceID, c.chosen) << c.devices.size();
    }
}

TEST_F(MusicManager, StartUpOpensTheChosenDeviceAndStartsTheSongOnce) {
    system.devices = {"MPU-401", "Soft Synth"};
    manager.ActivateApp(1, &window); // before start-up: only recorded
    EXPECT_TRUE(system.calls.empty());
    manager.InitializeFileNames(MusicFileNames, &window);
    manager.bInitialized = 1;
    EXPECT_EQ(std::string(manager.aFiles[0].szPath), songPath);
    EXPECT_EQ(AfterDeviceOpening(system.calls, 1),
              (std::vector<std::string>{"begin period", "timer 1"}));
    // The timer gets the device object's own song, not a copy, so what PlayTick changes is visible
    // in objFile.
    EXPECT_EQ(system.timerSong, &messages.objFile);
    EXPECT_EQ(messages.objFile.hWnd, &window);
    EXPECT_EQ(messages.objFile.nTracks, 1);
}

TEST_F(MusicManager, InactiveAtStartUpTheFirstActivationStartsTheSong) {
    manager.InitializeFileNames(MusicFileNames, &window);
    manager.bInitialized = 1;
    // With an empty device list the choice is -1, and OutOpen is still called with it.
    EXPECT_EQ(AfterDeviceOpening(system.calls, -1), std::vector<std::string>{})
        << "the device opens, the song waits";
    system.calls.clear();
    manager.ActivateApp(1, &window);
    EXPECT_EQ(system.calls, (std::vector<std::string>{"begin period", "timer 1"}));
}

TEST_F(MusicManager, SecondActivationStartsTheSongAgainFromItsBeginning) {
    StartUp();
    NO_SINK sink;
    PlayTick(&messages.objFile, sink);
    // Without this the check for a rewind below would prove nothing, as the position might never
    // have left the start.
    ASSERT_NE(messages.objFile.lpTracks[0].lpPos, messages.objFile.lpTracks[0].lpData);
    system.calls.clear();

    manager.ActivateApp(1, &window);
    EXPECT_EQ(system.calls, Concat({{"kill 1"}, SONG_STOP, {"begin period", "timer 2"}}))
        << "the open device is kept, the song replaced";
    EXPECT_EQ(messages.objFile.lpTracks[0].lpPos, messages.objFile.lpTracks[0].lpData);
    EXPECT_EQ(messages.objFile.lpTracks[0].bStarted, 0);
}

TEST_F(MusicManager, DeactivationReleasesTheSongAndTheDeviceAndQuitThenDeactivationIsSafe) {
    StartUp();
    system.calls.clear();
    manager.ActivateApp(0, &window);
    EXPECT_EQ(system.calls, Concat({{"kill 1"}, SONG_STOP, {"close"}}));
    EXPECT_EQ(messages.objFile.lpTracks, nullptr);
    EXPECT_EQ(messages.objFile.hMidiOut, nullptr);
    EXPECT_EQ(messages.objFile.bPlaying, 0);

    system.calls.clear();
    manager.ActivateApp(1, &window); // re-activation: device chosen and opened anew
    EXPECT_EQ(AfterDeviceOpening(system.calls, -1),
              (std::vector<std::string>{"begin period", "timer 2"}));

    system.calls.clear();
    manager.CloseMusic(); // Quit
    manager.ActivateApp(0, &window);
    // Both calls together release the song and device once; the second finds nothing left to do.
    EXPECT_EQ(system.calls, Concat({{"kill 2"}, SONG_STOP, {"close"}}));
}

TEST_F(MusicManager, WithoutADeviceTheSongStillPlaysAndDeactivationStopsIt) {
    system.bOpenFails = true;
    StartUp();
    EXPECT_EQ(messages.objFile.hMidiOut, nullptr);
    EXPECT_EQ(messages.objFile.bPlaying, 1);
    system.calls.clear();
    manager.ActivateApp(0, &window);
    // No "close" here: without a handle there is nothing to close, though the timer and its period
    // still have to end.
    EXPECT_EQ(system.calls,
              (std::vector<std::string>{"kill 1", "end period", "reset none", "sleep 10"}));
    EXPECT_EQ(messages.objFile.lpTracks, nullptr);
}

TEST_F(MusicManager, EndedSongRestartsOnceAndNotAfterItWasStoppedOrReplaced) {
    StartUp();
    PlayToTheEnd();
    system.calls.clear();
    // The argument is the number of the timer whose song ended. It still matches the current
    // timer, so the song is stopped and started anew under number 2.
    messages.RestartSong(1);
    EXPECT_EQ(system.calls, Concat({{"kill 1"}, SONG_STOP, {"begin period", "timer 2"}}));
    messages.RestartSong(1); // a request of the timer that has been replaced
    EXPECT_EQ(system.nLastTimer, 2u);

    PlayToTheEnd();
    manager.ActivateApp(0, &window);
    system.calls.clear();
    messages.RestartSong(2); // the song ended, then the application was deactivated
    EXPECT_TRUE(system.calls.empty());
}

TEST_F(MusicManager, SongThatCannotBePlayedChangesNothing) {
    StartUp();
    // The same pointer afterwards shows that the playing song's tracks were neither released nor
    // replaced by a failed load.
    const MIDI_TRACK* playing = messages.objFile.lpTracks;
    const BYTES unplayable[] = {
        {'M', 'T', 'h', 'd'},
        Format1(480, {Join({{0x00, 0x90, 0x40}})}),
        MidiHeader(1, 0, 480),                                      // no tracks
        Format1(480, {{0x00, 0x90, 0x40, 0x40, 0x00, 0xFF, 0x2F}}), // no time at all
    };
    for (const BYTES& bytes : unplayable) {
        // Written over the same path, so the next activation meets the bad file when it reloads
        // the song.
        WriteFile(songPath, bytes);
        system.calls.clear();
        manager.ActivateApp(1, &window);
        EXPECT_TRUE(system.calls.empty()) << bytes.size();
        EXPECT_EQ(messages.objFile.lpTracks, playing);
        EXPECT_EQ(messages.objFile.bPlaying, 1);
    }
    // A failed reload at the end leaves silence; the next stop still ends the timer period.
    PlayToTheEnd();
    // The last unplayable file is still on disk, so this restart cannot load anything.
    messages.RestartSong(1);
    system.calls.clear();
    manager.ActivateApp(0, &window);
    EXPECT_EQ(system.calls, Concat({{"kill 1"}, SONG_STOP, {"close"}}));
}

TEST_F(MusicManager, CurrentDirectoryTooLongForThePathLeavesTheBareName) {
    // The 250 characters, a separator and the ten of "tinto2.mid" make 261, too many for the path.
    system.currentDir = std::string(250, 'd');
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    WriteFile("tinto2.mid", SONG_BYTES);
    StartUp();
    EXPECT_STREQ(manager.aFiles[0].szPath, "tinto2.mid");
    EXPECT_EQ(messages.objFile.bPlaying, 1) << "the song is found in the current directory";
    std::filesystem::remove("tinto2.mid");
    // Put back before the fixture deletes the folder and before other tests in this process rely
    // on the current directory.
    std::filesystem::current_path(here);
}

} // namespace
