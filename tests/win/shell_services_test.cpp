#include "base/App_win.h"
#include "base/Services_win.h"
#include "resources/resource.h"

#include <gtest/gtest.h>
#include <mmsystem.h>

#include <string>

namespace {
struct ShellServices : ::testing::Test {
    void SetUp() override { hInst = GetModuleHandleA(nullptr); }
};
} // namespace

TEST_F(ShellServices, StringTableHoldsTheProgramsTexts) {
    struct Case {
        UINT id;
        const wchar_t* text;
    } cases[] = {
        {IDS_STARTUP, L"Start Up"},
        {IDS_NOTIMER, L"Could not start timer."},
        {IDS_APPNAME, L"Pigmentia"},
        {IDS_NOTAPAGE, L"This is not a Pigmentia page."},
        {IDS_FILEMISSING, L"The file %s is missing."},
        {IDS_ALLPAGESMISSING,
         L"All of the Pigmentia pages are missing or damaged. The program is unusable."},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(LoadResString(c.id, 0), c.text) << c.id;
}

TEST_F(ShellServices, LoadResStringKeepsBothSlots) {
    const wchar_t* text = LoadResString(IDS_NOTAPAGE, 0);
    const wchar_t* caption = LoadResString(IDS_APPNAME, 1);
    EXPECT_NE(text, caption);
    EXPECT_STREQ(text, L"This is not a Pigmentia page.");
    EXPECT_STREQ(caption, L"Pigmentia");
    // A new text overwrites only the first slot.
    EXPECT_STREQ(LoadResString(IDS_FILEMISSING, 0), L"The file %s is missing.");
    EXPECT_STREQ(caption, L"Pigmentia");
}

TEST_F(ShellServices, BusyWaitWaitsAtLeastItsTimeWithoutHandlingMessages) {
    HWND hwnd =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, hInst, nullptr);
    ASSERT_TRUE(hwnd);
    PostMessageA(hwnd, WM_USER, 0, 0);
    const DWORD start = timeGetTime();
    BusyWait(125);
    EXPECT_GE(timeGetTime() - start, 125u);
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, hwnd, WM_USER, WM_USER, PM_NOREMOVE)); // still queued
    DestroyWindow(hwnd);
}
