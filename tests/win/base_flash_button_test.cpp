/*
 * Times a button's flash by putting a recording window procedure in front of a real button's own.
 * Each BM_SETSTATE is stored in a shared list with its time and then passed on, so the tests can
 * read the order and spacing of press and release. The command is taken from the message queue of
 * a second window, where it waits because no message loop runs here.
 */
#include "base/WindowInput_win.h"

#include <gtest/gtest.h>
#include <mmsystem.h>

#include <vector>

namespace {

struct StateChange {
    WPARAM state;
    DWORD time;
};
// Global because a window procedure is a plain callback without access to the fixture; cleared
// before each measured flash.
std::vector<StateChange> changes;
WNDPROC buttonProc = nullptr;

LRESULT CALLBACK RecordingButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == BM_SETSTATE) changes.push_back({wParam, timeGetTime()});
    // A replaced procedure has to be called through CallWindowProcA, since the value
    // SetWindowLongPtrA returns may be a handle and not a plain address.
    return CallWindowProcA(buttonProc, hwnd, message, wParam, lParam);
}

struct FlashButtonTest : ::testing::Test {
    HWND hwndTarget = nullptr, hwndButton = nullptr;
    void SetUp() override {
        changes.clear();
        hwndTarget = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        hwndButton = CreateWindowExA(0, "BUTTON", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        // Installed after creation, so messages sent while the button is being created are not
        // recorded.
        buttonProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
            hwndButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingButtonProc)));
    }
    void TearDown() override {
        DestroyWindow(hwndButton);
        DestroyWindow(hwndTarget);
    }
    // The command FlashButton posted, or 0 when none waits.
    WPARAM PostedCommand() {
        MSG msg;
        // Removing the message lets a second call prove that the command was posted only once.
        return PeekMessageA(&msg, hwndTarget, WM_COMMAND, WM_COMMAND, PM_REMOVE) ? msg.wParam : 0;
    }
};

} // namespace

TEST_F(FlashButtonTest, PressesReleasesThenPostsTheCommand) {
    for (bool extraWait : {false, true}) {
        changes.clear();
        const DWORD start = timeGetTime();
        FlashButton(hwndButton, 1001, hwndTarget, extraWait);
        const DWORD end = timeGetTime();
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].state, WPARAM(TRUE));
        EXPECT_EQ(changes[1].state, WPARAM(FALSE));
        // Unsigned subtraction stays right even if the millisecond clock wraps to 0 between the
        // two times.
        EXPECT_GE(changes[1].time - changes[0].time, 125u);
        EXPECT_GE(end - changes[1].time, extraWait ? 125u : 0u);
        EXPECT_LT(changes[0].time - start, 50u);
        EXPECT_EQ(PostedCommand(), WPARAM(1001)); // posted, not yet handled, once it returns
        EXPECT_EQ(PostedCommand(), WPARAM(0));
    }
}

TEST_F(FlashButtonTest, AMissingButtonStillPostsTheCommand) {
    FlashButton(nullptr, 1007, hwndTarget, false);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(PostedCommand(), WPARAM(1007));
}
