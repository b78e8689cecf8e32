// What the main window's input goes through: a shortcut's pressed button, input thrown away after
// a long operation, and the cursor chosen again.
#pragma once
#include <windows.h>

// A keyboard shortcut's pressed-button effect: the button shows pressed for 125 ms, then released
// (for another 125 ms with bExtraWait), and only then is the command posted to hwnd. A button that
// does not exist (null) is not drawn, but the command is posted all the same.
void FlashButton(HWND hwndButton, int id, HWND hwnd, bool bExtraWait);

// Puts what the thread has drawn so far on the display now, rather than when it next waits for a
// message.
void ShowDrawingNow();

// Throws away the keyboard (0x100..0x108) and then the mouse (0x200..0x209) messages queued for
// the main window, so that input given during a long operation does nothing afterwards.
void DiscardQueuedInput();

// Posts a mouse move at the pointer's position, so the window picks the cursor for it again.
void PostPointerMove();
