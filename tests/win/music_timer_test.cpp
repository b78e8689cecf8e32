// The music's winmm binding under Wine, which has no MIDI device: the sequencer runs on the real
// multimedia timer all the same and its messages go nowhere.
#include "../unit/midi_bytes.h"
#include "base/CommandIds.h"
#include "music/MidiMessages.h"
#include "music/MidiSequencer.h"
#include "music/WinMidiSystem.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::string WriteSong(const char* name, const BYTES& bytes) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

// The restart requests waiting for hwnd, taken from its queue.
std::vector<WPARAM> TakeRestartRequests(HWND hwnd) {
    std::vector<WPARAM> requests;
    MSG msg;
    while (PeekMessageA(&msg, hwnd, WM_RESTARTSONG, WM_RESTARTSONG, PM_REMOVE))
        requests.push_back(msg.wParam);
    return requests;
}

// Two tracks that end in the same period, 20 ms after the start.
TEST(MusicTimer, SongEndAsksTheWindowOnceForTheRestartWithoutWaitingForIt) {
    HWND hwnd =
        CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    const BYTES noteThenEnd = {0x00, 0x90, 0x40, 0x40, 20, 0xFF, 0x2F, 0x00};
    const BYTES end = {20, 0xFF, 0x2F, 0x00};
    const std::string path = WriteSong("music_timer_end.mid", Format1(500, {noteThenEnd, end}));
    MIDIMESSAGES messages(WinMidiSystem());
    messages.User_Opendevice(hwnd);
    messages.PlaySong(path.c_str());
    ASSERT_EQ(messages.objFile.bPlaying, 1);

    for (int run = 0; run < 2; ++run) {
        Sleep(300); // the window's thread does not pump meanwhile
        const std::vector<WPARAM> requests = TakeRestartRequests(hwnd);
        ASSERT_EQ(requests.size(), 1u) << "run " << run;
        EXPECT_EQ(requests[0], messages.objFile.uTimerID);
        EXPECT_EQ(messages.objFile.lpTracks[1].bEnded, 1);
        messages.RestartSong(static_cast<uint32_t>(requests[0]));
        EXPECT_EQ(messages.objFile.lpTracks[1].bEnded, 0) << "started again from its beginning";
    }
    messages.CloseDevice();
    Sleep(100);
    EXPECT_TRUE(TakeRestartRequests(hwnd).empty()) << "a closed song asks for nothing";
    DestroyWindow(hwnd);
    DeleteFileA(path.c_str());
}

TEST(MusicTimer, NoCallbackRunsOnceTheTimerIsKilled) {
    const std::string path = WriteSong(
        "music_timer_long.mid",
        Format1(500, {Join({{0x81, 0x80, 0x00, 0x90, 0x40, 0x40}, EndOfTrack()})})); // 16 s away
    MIDI_FILE song{};
    ASSERT_EQ(LoadMidiFile(path.c_str(), &song), nullptr);
    MIDI_SYSTEM& system = WinMidiSystem();
    song.fSpeed = 1.0f;
    song.uPeriod = system.GetMinPeriod();
    RewindSong(&song);
    const uint32_t uTimerID = system.SetEvent(&song);
    Sleep(100);
    system.KillEvent(uTimerID);
    const float fStopped = song.lpTracks[0].fTicksToNext;
    EXPECT_LT(fStopped, 16384.0f) << "the timer played the song";
    Sleep(100);
    EXPECT_EQ(song.lpTracks[0].fTicksToNext, fStopped);
    FreeMidiFile(&song);
    DeleteFileA(path.c_str());
}

} // namespace
