#include "shell/InputRules.h"
#include "base/CommandIds.h"
#include "pages/ScreenLayout.h"

bool ShortcutForChar(unsigned character, int nScreenState, SHORTCUT* pShortcut) {
    if (nScreenState != SCREEN_COLOURING) return false;
    switch (character) {
    case 'Q':
    case 'q':
        *pShortcut = {1, IDC_QUIT, true};
        return true;
    case 'P':
    case 'p':
        *pShortcut = {2, IDC_PRINT, false};
        return true;
    case 'C':
    case 'c':
        *pShortcut = {3, IDC_CLEAR, false};
        return true;
    case 'I':
    case 'i':
        *pShortcut = {4, IDC_INFO, false};
        return true;
    default:
        return false;
    }
}

bool ShortcutForKey(unsigned virtualKey, int nScreenState, SHORTCUT* pShortcut) {
    const bool bIntro = nScreenState != SCREEN_COLOURING;
    switch (virtualKey) {
    case KEY_RETURN:
    case KEY_SPACE:
        if (!bIntro) return false;
        *pShortcut = {0, IDC_START, false};
        return true;
    case KEY_PRIOR:
    case KEY_UP:
        if (bIntro) return false;
        *pShortcut = {5, IDC_PAGEUP, false};
        return true;
    case KEY_NEXT:
    case KEY_DOWN:
        if (bIntro) return false;
        *pShortcut = {6, IDC_PAGEDOWN, false};
        return true;
    default:
        return false;
    }
}

UNDO_KEY UndoForKey(unsigned virtualKey, bool bControl, bool bShift, int nScreenState) {
    if (nScreenState != SCREEN_COLOURING) return UNDO_KEY_NONE;
    if (virtualKey == KEY_BACK && !bControl) return UNDO_KEY_BACK;
    if (!bControl) return UNDO_KEY_NONE;
    if (virtualKey == KEY_Z) return bShift ? UNDO_KEY_FORWARD : UNDO_KEY_BACK;
    if (virtualKey == KEY_Y && !bShift) return UNDO_KEY_FORWARD;
    return UNDO_KEY_NONE;
}

bool IsOverPage(unsigned x, unsigned y) {
    return PAGE_RECT.Contains(static_cast<int>(x), static_cast<int>(y)); // past INT_MAX: negative
}
