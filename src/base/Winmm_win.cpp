#include "base/Winmm_win.h"
#include "base/Services_win.h"

// winmm's function of that name, of the type the system declares, found at the first call (a
// static local: safe from the multimedia timer's thread too); null when it cannot be had. Only
// its type is taken from the declaration, so nothing is imported.
#define WINMM_FUNCTION(name)                                                                       \
    static const auto function = LookUpSystemFunction<decltype(&::name)>("winmm.dll", #name)

namespace Winmm {

BOOL PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound) {
    WINMM_FUNCTION(PlaySoundA);
    return function ? function(pszSound, hmod, fdwSound) : FALSE;
}

UINT midiOutGetNumDevs() {
    WINMM_FUNCTION(midiOutGetNumDevs);
    return function ? function() : 0;
}

MMRESULT midiOutGetDevCapsA(UINT uDeviceID, LPMIDIOUTCAPSA pmoc, UINT cbmoc) {
    WINMM_FUNCTION(midiOutGetDevCapsA);
    return function ? function(uDeviceID, pmoc, cbmoc) : MMSYSERR_NODRIVER;
}

MMRESULT midiOutOpen(LPHMIDIOUT phmo, UINT uDeviceID, DWORD_PTR dwCallback, DWORD_PTR dwInstance,
                     DWORD fdwOpen) {
    WINMM_FUNCTION(midiOutOpen);
    return function ? function(phmo, uDeviceID, dwCallback, dwInstance, fdwOpen)
                    : MMSYSERR_NODRIVER;
}

MMRESULT midiOutReset(HMIDIOUT hmo) {
    WINMM_FUNCTION(midiOutReset);
    return function ? function(hmo) : MMSYSERR_INVALHANDLE;
}

MMRESULT midiOutShortMsg(HMIDIOUT hmo, DWORD dwMsg) {
    WINMM_FUNCTION(midiOutShortMsg);
    return function ? function(hmo, dwMsg) : MMSYSERR_INVALHANDLE;
}

MMRESULT midiOutClose(HMIDIOUT hmo) {
    WINMM_FUNCTION(midiOutClose);
    return function ? function(hmo) : MMSYSERR_INVALHANDLE;
}

MMRESULT timeGetDevCaps(LPTIMECAPS ptc, UINT cbtc) {
    WINMM_FUNCTION(timeGetDevCaps);
    return function ? function(ptc, cbtc) : TIMERR_NOCANDO;
}

MMRESULT timeBeginPeriod(UINT uPeriod) {
    WINMM_FUNCTION(timeBeginPeriod);
    return function ? function(uPeriod) : TIMERR_NOCANDO;
}

MMRESULT timeEndPeriod(UINT uPeriod) {
    WINMM_FUNCTION(timeEndPeriod);
    return function ? function(uPeriod) : TIMERR_NOCANDO;
}

MMRESULT timeSetEvent(UINT uDelay, UINT uResolution, LPTIMECALLBACK fptc, DWORD_PTR dwUser,
                      UINT fuEvent) {
    WINMM_FUNCTION(timeSetEvent);
    return function ? function(uDelay, uResolution, fptc, dwUser, fuEvent) : 0;
}

MMRESULT timeKillEvent(UINT uTimerID) {
    WINMM_FUNCTION(timeKillEvent);
    return function ? function(uTimerID) : MMSYSERR_INVALPARAM;
}

// Without winmm, the tick count: the same milliseconds since the system started.
DWORD timeGetTime() {
    WINMM_FUNCTION(timeGetTime);
    return function ? function() : GetTickCount();
}

} // namespace Winmm
