// The keyboard shortcuts and the cursor choice of the main window, as plain rules.
#pragma once

// Virtual keys the window reacts to (the values of the Windows VK_ constants).
constexpr unsigned KEY_BACK = 0x08, KEY_RETURN = 0x0D, KEY_SPACE = 0x20, KEY_PRIOR = 0x21,
                   KEY_NEXT = 0x22, KEY_UP = 0x26, KEY_DOWN = 0x28, KEY_Y = 0x59, KEY_Z = 0x5A;

// What a shortcut does: flash the button in slot nSlot of CommandButtons, then post nCommand.
struct SHORTCUT {
    int nSlot;
    int nCommand;
    bool bExtraWait; // wait once more after releasing the button (Quit)
};

// A typed character; letters act only on the colouring screen. Returns false for no shortcut.
bool ShortcutForChar(unsigned character, int nScreenState, SHORTCUT* pShortcut);

// A key press: Enter and Space on the intro, the page keys on the colouring screen.
bool ShortcutForKey(unsigned virtualKey, int nScreenState, SHORTCUT* pShortcut);

// Ctrl+Z and Backspace take the page a step back, Ctrl+Y and Ctrl+Shift+Z forward again; on the
// colouring screen only.
enum UNDO_KEY { UNDO_KEY_NONE, UNDO_KEY_BACK, UNDO_KEY_FORWARD };
UNDO_KEY UndoForKey(unsigned virtualKey, bool bControl, bool bShift, int nScreenState);

// The edit cursor is shown over the page, PAGE_RECT of pages/ScreenLayout.h: x 70..729, y 70..529.
bool IsOverPage(unsigned x, unsigned y);
