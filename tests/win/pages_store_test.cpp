/*
 * Runs LoadPage and SavePage against real files in a scratch folder and compares the file,
 * PageStore and the message box with what each outcome calls for. The fixture copies a page into
 * the folder, allocates the buffers and loads the page, so its tests start with a filled store.
 * Calls that may show a box go through AnsweringTheBox: a second thread reads the box and presses
 * OK while the call holds up the test's own thread. PageStore is global, so the teardown has to
 * empty it for the next test.
 */
#include "base/App_win.h"
#include "pages/PageStore.h"
#include "pages/ReplacementFile.h"
#include "pages/UnsavedPages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// Answers the message box that a call shows on this thread with OK and tells what it said.
struct BOX_SEEN {
    std::string text, caption;
    bool bShown = false, bIcon = false;
    volatile LONG bCallDone = 0;
};

BOOL CALLBACK ReadBoxControl(HWND hwnd, LPARAM lParam) {
    BOX_SEEN& seen = *reinterpret_cast<BOX_SEEN*>(lParam);
    char cls[32] = "", text[600] = "";
    GetClassNameA(hwnd, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") != 0 || !IsWindowVisible(hwnd)) return TRUE;
    // SS_ICON is one value of a type field, 3 under the mask 0x1F, and not a flag bit. SS_CENTER
    // is 1 and SS_RIGHT is 2, so a plain bit test would take them for icons too.
    if ((GetWindowLongA(hwnd, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        seen.bIcon = SendMessageA(hwnd, STM_GETICON, 0, 0) != 0;
    } else if (GetWindowTextA(hwnd, text, sizeof text) > 0) {
        seen.text = text;
    }
    return TRUE;
}

DWORD WINAPI AnswerBox(void* pSeen) {
    BOX_SEEN& seen = *static_cast<BOX_SEEN*>(pSeen);
    // Up to 500 looks 10 ms apart give the box about five seconds to appear. The sleep sits in the
    // loop's step so that continue waits too.
    for (int i = 0; i < 500 && !seen.bCallDone; ++i, Sleep(10)) {
        HWND box = FindWindowA("#32770", nullptr);
        if (!box || !IsWindowVisible(box)) continue;
        char caption[100] = "";
        GetWindowTextA(box, caption, sizeof caption);
        seen.caption = caption;
        seen.bShown = true;
        EnumChildWindows(box, ReadBoxControl, reinterpret_cast<LPARAM>(&seen));
        // Posted last, since OK destroys the box and its controls. One box is answered per watch,
        // so a call that showed two would wait on the second.
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        return 0;
    }
    return 1;
}

// A call that shows no box ends the watch as it returns.
template <class CALL> BOX_SEEN AnsweringTheBox(CALL call) {
    BOX_SEEN seen;
    HANDLE hThread = CreateThread(nullptr, 0, AnswerBox, &seen, 0, nullptr);
    call();
    InterlockedExchange(&seen.bCallDone, 1);
    // The watcher holds a pointer to the local seen, so it must have ended before this function
    // returns.
    WaitForSingleObject(hThread, INFINITE);
    CloseHandle(hThread);
    return seen;
}

// A folder of its own holding one page file that has been loaded into the store.
class PageStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hInst = GetModuleHandleA(nullptr);
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        folder = std::string(temp) + "pigmentia-pages-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(folder.c_str(), nullptr);
        page = folder + "\\PROTOCER.PG2";
        const std::string pristine = std::string(PIGMENTIA_ASSET_DIR) + "/pages/PROTOCER.PG2";
        ASSERT_TRUE(CopyFileA(pristine.c_str(), page.c_str(), FALSE)) << pristine;
        ASSERT_TRUE(AllocPageBuffers());
        BuildPalette(PageStore);
        ASSERT_EQ(LoadPage(page.c_str()), 1);
    }
    void TearDown() override {
        // DeleteFileA refuses a read-only file, and a test that stopped early may have left the
        // page so.
        SetFileAttributesA(page.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(page.c_str());
        RemoveDirectoryA(folder.c_str()); // fails, and so fails the test, if a file was left
        EXPECT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES) << "left behind";
        GmemFree(PageStore.lpDib);
        GmemFree(PageStore.lpDibClear);
        GmemFree(PageStore.lpDibPrint);
        PageStore.lpDib = PageStore.lpDibClear = PageStore.lpDibPrint = nullptr;
        // The fixture's tests share one path within a run, so a colouring kept in memory here
        // could turn up in the next test's LoadPage.
        DropUnsavedPages();
    }

    std::string folder, page;
};

TEST_F(PageStoreTest, SavedPageIsTheEightBitFileAndLoadsBackTheSame) {
    PageStore.lpDib[100] = 42;
    ASSERT_EQ(SavePage(page.c_str()), 1);
    const std::vector<char> saved = ReadAll(page);
    // 14 bytes of file header, 40 of bitmap header, 256 colours of 4 bytes and 660 x 460 pixels:
    // 1078 + 303600 = 304678.
    ASSERT_EQ(saved.size(), 304678u);
    const std::vector<uint8_t> pixels(PageStore.lpDib, PageStore.lpDib + PAGE_PIXEL_BYTES);
    // Spoils the pixel in memory, so only a load that really refills the buffer brings 42 back.
    PageStore.lpDib[100] = 0;
    ASSERT_EQ(LoadPage(page.c_str()), 1);
    EXPECT_EQ(+PageStore.bmiPage.bmiHeader.biBitCount, 8);
    EXPECT_EQ(std::vector<uint8_t>(PageStore.lpDib, PageStore.lpDib + PAGE_PIXEL_BYTES), pixels);
}

// Fails one write of the page half-way, as a full disk would.
class FAILING_FILE : public REPLACEMENT_FILE {
  public:
    // nFailingWrite counts from 1. With 2, the first call leaves nLeft at 1 and writes normally,
    // the second reaches 0, writes half and fails; later calls go below 0 and write normally
    // again, so the failure strikes once.
    FAILING_FILE(const char* path, int nFailingWrite)
        : REPLACEMENT_FILE(path), nLeft(nFailingWrite) {}

  protected:
    int WriteChunk(const void* data, uint32_t bytes, uint32_t* pWritten) override {
        if (--nLeft != 0) return REPLACEMENT_FILE::WriteChunk(data, bytes, pWritten);
        REPLACEMENT_FILE::WriteChunk(data, bytes / 2, pWritten);
        // Set after the half write, which may change the last error itself.
        SetLastError(ERROR_DISK_FULL);
        return 0;
    }

  private:
    int nLeft;
};

TEST_F(PageStoreTest, SaveThatFailsPartWayLeavesTheOldFileAndNoTemporaryFile) {
    const std::vector<char> before = ReadAll(page);
    PageStore.lpDib[100] = 42;
    // Each of the first three writes fails in turn. Were there fewer than three, the last round
    // would write the page whole and the 0 expected below would not come.
    for (int nFailingWrite = 1; nFailingWrite <= 3; ++nFailingWrite) {
        {
            FAILING_FILE file(page.c_str(), nFailingWrite);
            ASSERT_TRUE(file.Begin());
            EXPECT_EQ(WritePageFile(file, PageStore.bmfPage, PageStore.bmiPage, PageStore.lpDib), 0)
                << nFailingWrite;
            EXPECT_EQ(file.Commit(), 0) << nFailingWrite;
        }
        EXPECT_EQ(ReadAll(page), before) << nFailingWrite;
    }

    int saved = -1;
    SetFileAttributesA(page.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(AnsweringTheBox([&] { saved = SavePage(page.c_str()); }).bShown);
    EXPECT_EQ(saved, 0) << "read-only page file";
    EXPECT_EQ(ReadAll(page), before);
    SetFileAttributesA(page.c_str(), FILE_ATTRIBUTE_NORMAL);

    const std::string elsewhere = folder + "\\missing\\PROTOCER.PG2";
    EXPECT_FALSE(AnsweringTheBox([&] { saved = SavePage(elsewhere.c_str()); }).bShown);
    EXPECT_EQ(saved, 0) << "no such folder";

    PageStore.bmfPage.bfType = 0; // a store that holds no page must never replace one
    EXPECT_FALSE(AnsweringTheBox([&] { saved = SavePage(page.c_str()); }).bShown);
    EXPECT_EQ(saved, 0) << "no page in the store";
    EXPECT_EQ(ReadAll(page), before);
}

// A page whose file cannot be written stays in memory: turned away from and back to, it shows the
// colouring, not its file. The first such page of the run tells the user, once; a page that can be
// saved again is read from its file again.
TEST_F(PageStoreTest, PageThatCannotBeSavedIsKeptInMemoryAndTheUserIsToldOnce) {
    const std::string other = folder + "\\CERATOSA.PG2";
    const std::string pristine = std::string(PIGMENTIA_ASSET_DIR) + "/pages/CERATOSA.PG2";
    ASSERT_TRUE(CopyFileA(pristine.c_str(), other.c_str(), FALSE));
    const std::vector<char> before = ReadAll(page);

    PageStore.lpDib[100] = 42;
    std::vector<uint8_t> coloured(PageStore.lpDib, PageStore.lpDib + PAGE_PIXEL_BYTES);
    SetFileAttributesA(page.c_str(), FILE_ATTRIBUTE_READONLY);
    int saved = -1;
    const BOX_SEEN first = AnsweringTheBox([&] { saved = SavePage(page.c_str()); });
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(first.bShown);
    EXPECT_NE(first.text.find("cannot keep the colouring"), std::string::npos) << first.text;
    EXPECT_EQ(first.caption, "Pigmentia");
    EXPECT_EQ(ReadAll(page), before);

    // The first turn proves that pixel 100 survives in memory. It then colours pixel 200, and the
    // second turn proves that a page already kept takes the newer colouring when its save fails
    // again.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_EQ(LoadPage(other.c_str()), 1);
        ASSERT_EQ(LoadPage(page.c_str()), 1);
        EXPECT_EQ(std::vector<uint8_t>(PageStore.lpDib, PageStore.lpDib + PAGE_PIXEL_BYTES),
                  coloured)
            << turn;
        PageStore.lpDib[200] = 43; // coloured on, and left again: still no box
        coloured[200] = 43;
        EXPECT_FALSE(AnsweringTheBox([&] { saved = SavePage(page.c_str()); }).bShown) << turn;
        EXPECT_EQ(saved, 0) << turn;
    }

    SetFileAttributesA(page.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(SavePage(page.c_str()), 1);
    const std::vector<char> written = ReadAll(page);
    PageStore.lpDib[100] = 0;
    ASSERT_EQ(LoadPage(page.c_str()), 1);
    EXPECT_EQ(std::vector<uint8_t>(PageStore.lpDib, PageStore.lpDib + PAGE_PIXEL_BYTES), coloured);
    EXPECT_EQ(std::vector<char>(written.begin() + PAGE_HEADER_BYTES, written.end()),
              std::vector<char>(coloured.begin(), coloured.end()));
    // TearDown deletes only page, and the folder can be removed only when it is empty.
    DeleteFileA(other.c_str());
}

TEST_F(PageStoreTest, PageThatCannotBeLoadedIsReportedAndTheStoreKeepsItsPage) {
    // Makes the store differ from the file, so a load that filled the buffer before turning the
    // file down would be noticed.
    PageStore.lpDib[100] = 42;
    const std::vector<uint8_t> pixels(PageStore.lpDib, PageStore.lpDib + PAGE_PIXEL_BYTES);
    const PAGE_FILE_HEADER bmf = PageStore.bmfPage;
    const PAGE_INFO bmi = PageStore.bmiPage;

    std::vector<char> bytes = ReadAll(page);
    // One byte short, 304677 instead of 304678: the headers are intact and only the length gives
    // the file away.
    bytes.resize(bytes.size() - 1);
    {
        std::ofstream out(page, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string missing = folder + "\\NOPAGE.PG2";
    struct Case {
        std::string path, text;
        bool bIcon;
    } cases[] = {
        {page, "This is not a Pigmentia page.", false},
        {missing, "The file " + missing + " is missing.", true},
    };
    for (const Case& c : cases) {
        int loaded = -1;
        const BOX_SEEN seen = AnsweringTheBox([&] { loaded = LoadPage(c.path.c_str()); });
        EXPECT_EQ(loaded, 0) << c.path;
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.caption, "Pigmentia");
        EXPECT_EQ(seen.bIcon, c.bIcon) << c.text;
        EXPECT_EQ(std::vector<uint8_t>(PageStore.lpDib, PageStore.lpDib + PAGE_PIXEL_BYTES), pixels)
            << c.path;
        EXPECT_EQ(memcmp(&bmf, &PageStore.bmfPage, sizeof bmf), 0) << c.path;
        EXPECT_EQ(memcmp(&bmi, &PageStore.bmiPage, sizeof bmi), 0) << c.path;
    }
}

int nHandlerCalls;
// Called when an allocation fails; non-zero asks for another try. The first call returns 1 and the
// second 0, so one request that cannot succeed makes two calls and then gives null.
int RetryOnce(uint32_t) {
    // An allocation that fails inside the handler must not ask the handler again.
    EXPECT_EQ(GmemAlloc(0xFFFFFF00u), nullptr);
    return ++nHandlerCalls == 1;
}

TEST(Gmem, FailedAllocationAsksTheHandlerUntilItGivesUp) {
    nHandlerCalls = 0;
    GMEM_FAIL_HANDLER previous = GmemSetFailHandler(RetryOnce);
    EXPECT_EQ(GmemAlloc(0xFFFFFF00u), nullptr);
    EXPECT_EQ(nHandlerCalls, 2);
    // Setting a handler returns the one it replaces, so this checks that RetryOnce was in place
    // and restores the previous one for later tests.
    EXPECT_EQ(GmemSetFailHandler(previous), RetryOnce);

    uint8_t* block = static_cast<uint8_t*>(GmemAlloc(PRINT_BUFFER_BYTES));
    ASSERT_NE(block, nullptr);
    size_t nonZero = 0;
    for (uint32_t i = 0; i < PRINT_BUFFER_BYTES; ++i)
        nonZero += block[i] != 0;
    EXPECT_EQ(nonZero, 0u) << "blocks are zero-filled";
    GmemFree(block);
    GmemFree(nullptr);
}

} // namespace
