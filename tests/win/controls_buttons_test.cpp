#include "base/App_win.h"
#include "base/CommandIds.h"
#include "controls/Controls_win.h"
#include "gdi_canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> drawnIds; // the buttons that drew themselves, in order

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM) {
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        drawnIds.push_back(static_cast<int>(item->CtlID));
        return OnDrawItem(item);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A stand-in main window holding the 42 colouring-screen buttons.
class ButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeParent();
        CreateControls(hwndParent);
        ChooseGroup(IDC_GROUP0 + 1);
        ChooseSwatch(IDC_SWATCH0);
    }
    void MakeParent() {
        hInst = GetModuleHandleA(nullptr);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = hInst;
        wc.lpszClassName = "PigmentiaButtonsTest";
        RegisterClassA(&wc);
        hwndParent = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                                     nullptr, nullptr, hInst, nullptr);
        ASSERT_TRUE(hwndParent);
    }
    void TearDown() override {
        DestroyWindow(hwndParent);
        DeleteControlBitmaps();
        for (BUTTON_SLOT* slot : ColouringScreenButtons())
            slot->hWnd = nullptr;
    }

    std::vector<BUTTON_SLOT*> ColouringScreenButtons() {
        std::vector<BUTTON_SLOT*> all;
        for (int i = 1; i < COMMAND_SLOTS; ++i)
            all.push_back(&CommandButtons[i]);
        for (BUTTON_SLOT& slot : GroupTabs)
            all.push_back(&slot);
        for (BUTTON_SLOT& slot : Swatches)
            all.push_back(&slot);
        return all;
    }

    HWND hwndParent = nullptr;
};

TEST_F(ButtonsTest, FortyTwoButtonsSitWhereTheTablesSayOverlappingNeitherEachOtherNorThePage) {
    const std::vector<BUTTON_SLOT*> all = ColouringScreenButtons();
    ASSERT_EQ(all.size(), 42u);
    const RECT page = {70, 70, 730, 530};
    std::vector<RECT> rects;
    for (const BUTTON_SLOT* slot : all) {
        HWND hwnd = slot->hWnd;
        ASSERT_TRUE(hwnd) << slot->nID;
        EXPECT_EQ(GetDlgCtrlID(hwnd), slot->nID);
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), 0x5000000Bu) << slot->nID;
        EXPECT_EQ(GetParent(hwnd), hwndParent);
        RECT rc;
        GetWindowRect(hwnd, &rc);
        EXPECT_EQ(rc.left, slot->x) << slot->nID;
        EXPECT_EQ(rc.top, slot->y) << slot->nID;
        EXPECT_EQ(rc.right - rc.left, slot->nWidth) << slot->nID;
        EXPECT_EQ(rc.bottom - rc.top, slot->nHeight) << slot->nID;
        EXPECT_LE(rc.right, 800);
        EXPECT_LE(rc.bottom, 600);
        RECT overlap;
        EXPECT_FALSE(IntersectRect(&overlap, &rc, &page)) << slot->nID << " covers the page";
        for (size_t j = 0; j < rects.size(); ++j)
            EXPECT_FALSE(IntersectRect(&overlap, &rc, &rects[j]))
                << slot->nID << " overlaps " << all[j]->nID;
        rects.push_back(rc);
    }
    // Along the bottom the page-turn buttons and the title strip lie in the gap of the swatches.
    EXPECT_EQ(Swatches[13].x + Swatches[13].nWidth, 261);
    EXPECT_EQ(Swatches[14].x, 539);

    DestroyStartButton(); // there is none: nothing happens
    EXPECT_EQ(CommandButtons[0].hWnd, nullptr);
}

TEST_F(ButtonsTest, FacesFollowPressedStateAndTabsAndSwatchesShowTheirLowerHalfWhenCurrent) {
    HBITMAP okDown = LoadBitmapA(hInst, "OKButtonDown"), okUp = LoadBitmapA(hInst, "OKButtonUp");
    struct Case {
        int id;
        UINT state;
        HBITMAP face;
        int row; // of the face the button shows
    } cases[] = {
        {IDC_QUIT, 0, hbmUp[0], 0},
        {IDC_QUIT, ODS_SELECTED, hbmDown[0], 0},
        {IDC_PAGEDOWN, ODS_SELECTED | ODS_FOCUS, hbmDown[5], 0},
        {IDC_START, ODS_SELECTED, okDown, 0},
        {IDC_START, ODS_FOCUS, okUp, 0},
        {IDC_GROUP0 + 1, 0, hbmGroup[1], 45},         // the current group
        {IDC_GROUP0, 0, hbmGroup[0], 0},              // another group
        {IDC_GROUP0, ODS_SELECTED, hbmGroup[0], 0},   // pressing plays no part
        {IDC_GROUP0 + 7, ODS_FOCUS, hbmGroup[7], 45}, // just clicked
        {IDC_SWATCH0, 0, hbmSwatch[28 + 0], 45},      // the current swatch, group 1
        {IDC_SWATCH0 + 27, 0, hbmSwatch[28 + 27], 0}, // another swatch
        {IDC_SWATCH0 + 5, ODS_FOCUS, hbmSwatch[28 + 5], 45},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.face) << c.id;
        int faceWidth = 0, faceHeight = 0;
        const std::vector<COLORREF> face = BitmapPixels(c.face, &faceWidth, &faceHeight);
        const int width = c.id == IDC_START ? 96 : c.id < IDC_GROUP0 ? faceWidth : 45;
        const int height = c.id >= IDC_GROUP0 ? 45 : faceHeight;
        if (c.id >= IDC_GROUP0) {
            ASSERT_EQ(faceWidth, 46);
            ASSERT_EQ(faceHeight, 90);
            int differ = 0;
            for (int i = 0; i < 46 * 45; ++i)
                differ += face[i] != face[46 * 45 + i];
            ASSERT_GT(differ, 0) << c.id << ": both halves alike, the test could not tell them";
        }
        CANVAS canvas(100, 100, RGB(255, 0, 255));
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(c.id);
        item.itemState = c.state;
        item.hDC = canvas.hdc;
        item.rcItem = RECT{0, 0, width, height};
        OnDrawItem(&item);
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                wrong += canvas.At(x, y) != face[(c.row + y) * faceWidth + x];
        EXPECT_EQ(wrong, 0) << c.id << " state " << c.state;
        EXPECT_EQ(canvas.At(width, 0), RGB(255, 0, 255)) << c.id << ": drawn past the button";
    }
    DeleteObject(okDown);
    DeleteObject(okUp);
}

TEST_F(ButtonsTest, ChoosingGroupAndSwatchGivesTheColourAndRedrawsWhatChanged) {
    struct Case {
        int group, swatch, colour;
    } cases[] = {{1, 5, 34}, {3, 5, 90}, {7, 27, 224}, {0, 0, 1}, {0, 27, 28}};
    for (const Case& c : cases) {
        drawnIds.clear();
        const int oldGroup = idCurrentGroup, oldSwatch = idCurrentSwatch;
        SelectGroup(IDC_GROUP0 + c.group);
        std::vector<int> expected{oldGroup, oldGroup}; // each pulse: pressed, then released
        for (const BUTTON_SLOT& swatch : Swatches)
            expected.insert(expected.end(), 2, swatch.nID);
        EXPECT_EQ(drawnIds, expected) << "group " << c.group;

        drawnIds.clear();
        SelectSwatch(IDC_SWATCH0 + c.swatch);
        EXPECT_EQ(drawnIds, std::vector<int>(2, oldSwatch)) << "swatch " << c.swatch;
        EXPECT_EQ(nCurrentColor, c.colour);
        EXPECT_EQ(nGroupBase, 28 * c.group);
        EXPECT_EQ(idCurrentSwatch, IDC_SWATCH0 + c.swatch);
    }
}

// The intro: its start button shown, the colouring screen's buttons made beforehand, hidden.
class PreparedButtonsTest : public ButtonsTest {
  protected:
    void SetUp() override {
        MakeParent();
        CreateStartButton(hwndParent);
        PrepareControls(hwndParent);
    }
    // How many pixels of the screen-sized canvas the button faces cover.
    static int FacePixels() {
        CANVAS screen(800, 600, RGB(255, 0, 255));
        DrawButtonFaces(screen.hdc);
        int covered = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                covered += screen.At(x, y) != RGB(255, 0, 255);
        return covered;
    }
};

TEST_F(PreparedButtonsTest, HiddenUntilTheIntroIsLeftThenShownAsTheyWereMade) {
    std::vector<HWND> made;
    for (const BUTTON_SLOT* slot : ColouringScreenButtons()) {
        ASSERT_TRUE(slot->hWnd) << slot->nID;
        EXPECT_FALSE(IsWindowVisible(slot->hWnd)) << slot->nID;
        made.push_back(slot->hWnd);
    }
    const HBITMAP hbmQuit = hbmUp[0], hbmLastSwatch = hbmSwatch[GROUP_COUNT * SWATCH_COUNT - 1];
    ASSERT_TRUE(hbmQuit && hbmLastSwatch);
    const BUTTON_SLOT& start = CommandButtons[0];
    EXPECT_EQ(FacePixels(), start.nWidth * start.nHeight); // the intro shows its start face alone

    PrepareControls(hwndParent); // once more: nothing new
    CreateControls(hwndParent);
    EXPECT_EQ(CommandButtons[0].hWnd, nullptr);
    std::vector<HWND> shown;
    int area = 0;
    for (const BUTTON_SLOT* slot : ColouringScreenButtons()) {
        EXPECT_TRUE(IsWindowVisible(slot->hWnd)) << slot->nID;
        shown.push_back(slot->hWnd);
        area += slot->nWidth * slot->nHeight;
    }
    EXPECT_EQ(shown, made);
    EXPECT_EQ(hbmUp[0], hbmQuit);
    EXPECT_EQ(hbmSwatch[GROUP_COUNT * SWATCH_COUNT - 1], hbmLastSwatch);
    EXPECT_EQ(FacePixels(), area);
}

} // namespace
