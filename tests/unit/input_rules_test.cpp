/*
 * Checks the rules that map keys, characters and pointer positions to actions, each as a plain
 * function of its arguments with no window involved. Tables list inputs with the expected button
 * slot and command, undo direction or hit, and the same inputs are tried on other screens, where
 * most must do nothing.
 */
#include "base/CommandIds.h"
#include "shell/InputRules.h"

#include <gtest/gtest.h>

TEST(InputRules, LettersActOnlyOnTheColouringScreenInEitherCase) {
    struct Case {
        unsigned ch;
        int slot, command;
        // Set for quitting alone; a new letter must state which kind it is.
        bool extraWait;
    } cases[] = {{'Q', 1, IDC_QUIT, true},   {'q', 1, IDC_QUIT, true},   {'P', 2, IDC_PRINT, false},
                 {'p', 2, IDC_PRINT, false}, {'C', 3, IDC_CLEAR, false}, {'c', 3, IDC_CLEAR, false},
                 {'I', 4, IDC_INFO, false},  {'i', 4, IDC_INFO, false}};
    for (const Case& c : cases) {
        SHORTCUT s{};
        ASSERT_TRUE(ShortcutForChar(c.ch, SCREEN_COLOURING, &s)) << char(c.ch);
        EXPECT_EQ(s.nSlot, c.slot);
        EXPECT_EQ(s.nCommand, c.command);
        EXPECT_EQ(s.bExtraWait, c.extraWait);
        // A letter that works on the colouring screen must be refused in each other state, so a
        // key pressed on the intro cannot start a command.
        for (int state : {SCREEN_LEAVING_INTRO, SCREEN_INTRO_SHOWN, SCREEN_INTRO_PENDING})
            EXPECT_FALSE(ShortcutForChar(c.ch, state, &s)) << char(c.ch) << " state " << state;
    }
    SHORTCUT s{};
    for (unsigned ch : {'x', 'Z', ' ', '\r', '1'})
        EXPECT_FALSE(ShortcutForChar(ch, 0, &s));
}

TEST(InputRules, EnterAndSpaceOnlyOnTheIntroPageKeysOnlyOnTheColouringScreen) {
    struct Case {
        unsigned key;
        bool intro;
        int slot, command;
    } cases[] = {{KEY_RETURN, true, 0, IDC_START},   {KEY_SPACE, true, 0, IDC_START},
                 {KEY_PRIOR, false, 5, IDC_PAGEUP},  {KEY_UP, false, 5, IDC_PAGEUP},
                 {KEY_NEXT, false, 6, IDC_PAGEDOWN}, {KEY_DOWN, false, 6, IDC_PAGEDOWN}};
    for (const Case& c : cases) {
        SHORTCUT s{};
        // Each key is tried on the screen it belongs to and then on the opposite one.
        const int own = c.intro ? SCREEN_INTRO_SHOWN : SCREEN_COLOURING;
        const int other = c.intro ? SCREEN_COLOURING : SCREEN_INTRO_SHOWN;
        ASSERT_TRUE(ShortcutForKey(c.key, own, &s)) << c.key;
        EXPECT_EQ(s.nSlot, c.slot);
        EXPECT_EQ(s.nCommand, c.command);
        EXPECT_FALSE(s.bExtraWait);
        EXPECT_FALSE(ShortcutForKey(c.key, other, &s)) << c.key;
    }
    SHORTCUT s{};
    // Return is accepted in this state as well as on the shown intro, which the loop above does
    // not cover.
    EXPECT_TRUE(ShortcutForKey(KEY_RETURN, SCREEN_LEAVING_INTRO, &s));
    EXPECT_FALSE(ShortcutForKey(0x25 /* left arrow */, SCREEN_COLOURING, &s));
}

// Shift turns Ctrl+Z from back to forward, makes no difference to Backspace, and disables Ctrl+Y.
// Control disables Backspace.
TEST(InputRules, UndoAndRedoKeysOnlyOnTheColouringScreen) {
    struct Case {
        unsigned key;
        bool control, shift;
        UNDO_KEY undo;
    } cases[] = {
        {KEY_Z, true, false, UNDO_KEY_BACK},    {KEY_BACK, false, false, UNDO_KEY_BACK},
        {KEY_BACK, false, true, UNDO_KEY_BACK}, {KEY_Y, true, false, UNDO_KEY_FORWARD},
        {KEY_Z, true, true, UNDO_KEY_FORWARD},  {KEY_Z, false, false, UNDO_KEY_NONE},
        {KEY_Y, false, false, UNDO_KEY_NONE},   {KEY_Y, true, true, UNDO_KEY_NONE},
        {KEY_BACK, true, false, UNDO_KEY_NONE}, {0x58 /* X */, true, false, UNDO_KEY_NONE}};
    for (const Case& c : cases) {
        EXPECT_EQ(UndoForKey(c.key, c.control, c.shift, SCREEN_COLOURING), c.undo)
            << c.key << " control " << c.control << " shift " << c.shift;
        for (int state : {SCREEN_LEAVING_INTRO, SCREEN_INTRO_SHOWN, SCREEN_INTRO_PENDING})
            EXPECT_EQ(UndoForKey(c.key, c.control, c.shift, state), UNDO_KEY_NONE) << state;
    }
}

// The first column and row are 70, and the last are 70 + 660 - 1 = 729 and 70 + 460 - 1 = 529; one
// pixel further on any side is outside.
TEST(InputRules, EditCursorExactlyOverThePage) {
    struct Case {
        unsigned x, y;
        bool over;
    } cases[] = {{70, 300, true}, {69, 300, false}, {729, 300, true}, {730, 300, false},
                 {300, 70, true}, {300, 69, false}, {300, 529, true}, {300, 530, false},
                 {70, 70, true},  {729, 529, true}, {0, 0, false},    {65535, 65535, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsOverPage(c.x, c.y), c.over) << c.x << "," << c.y;
}
