// The multimedia functions the program calls (wave sounds, the MIDI device, the multimedia timer
// and clock), looked up in the system folder's winmm the first time each is called rather than
// imported. Imported, winmm and the four libraries it brings with it load before the program
// runs, in front of the intro (about 3 ms of the start-up under Wine), and a winmm.dll lying
// beside the program would be loaded instead of the system's. Where winmm or a function is
// missing, each answers as winmm does without a device: no sound, no MIDI device, no timer.
#pragma once
#include <windows.h>
#include <mmsystem.h>

namespace Winmm {
BOOL PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound);
UINT midiOutGetNumDevs();
MMRESULT midiOutGetDevCapsA(UINT uDeviceID, LPMIDIOUTCAPSA pmoc, UINT cbmoc);
MMRESULT midiOutOpen(LPHMIDIOUT phmo, UINT uDeviceID, DWORD_PTR dwCallback, DWORD_PTR dwInstance,
                     DWORD fdwOpen);
MMRESULT midiOutReset(HMIDIOUT hmo);
MMRESULT midiOutShortMsg(HMIDIOUT hmo, DWORD dwMsg);
MMRESULT midiOutClose(HMIDIOUT hmo);
MMRESULT timeGetDevCaps(LPTIMECAPS ptc, UINT cbtc);
MMRESULT timeBeginPeriod(UINT uPeriod);
MMRESULT timeEndPeriod(UINT uPeriod);
MMRESULT timeSetEvent(UINT uDelay, UINT uResolution, LPTIMECALLBACK fptc, DWORD_PTR dwUser,
                      UINT fuEvent);
MMRESULT timeKillEvent(UINT uTimerID);
DWORD timeGetTime();
} // namespace Winmm
