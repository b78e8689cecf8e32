// The program's static objects, all in this one file because their construction order matters:
// C++ constructs the objects of one translation unit in the order they are defined, and destroys
// them in the reverse order after WinMain returns.
#include "colouring/SoundPicker.h"
#include "music/MidiManager.h"
#include "music/WinMidiSystem.h"
#include "screens/Fonts_win.h"
#include "shell/StaticObjects_win.h"

SOUND_USED_TABLE bSoundUsed;
FONT_SET fontsArial("arial");
FONT_SET fontsArialBold("arial bold");
INSTANCE_GUARD InstanceGuard;
MIDI_MANAGER MidiManager(MidiMessages, WinMidiSystem());
MIDIMESSAGES MidiMessages(WinMidiSystem());
RANDOM_SOURCE RandomSource(SystemTickCount);
