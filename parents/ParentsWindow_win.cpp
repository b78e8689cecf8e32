#include "ParentsWindow_win.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "BookOpen_win.h"
#include "KeptColourings.h"
#include "OwnPicture.h"
#include "PageView.h"
#include "parentswindow/ParentsButtons.h"
#include "ParentsFiles_win.h"
#include "parentswindow/ParentsIds.h"
#include "parentswindow/ParentsLayout.h"
#include "ParentsPrint_win.h"
#include "ParentsSay_win.h"
#include "base/App_win.h"
#include "base/BitmapDraw_win.h"
#include "base/BookColours.h"
#include "base/GdiOwners_win.h"
#include "making/BookOutlines.h"
#include "making/PagePicture.h"
#include "pages/BookPages.h"
#include "pages/PageReplacement.h"
#include "pages/WholeFile.h"

namespace {

struct SHOWN_PAGE {
    LoadedPage page;
    std::string verdict; // "" when the book would open it
    bool missing = false;
    VIEW_PIXELS thumb;
};

struct PARENTS {
    SHOWN_PAGE pages[PAGE_COUNT];
    int selected = 0;
    PARENTS_VIEW view = VIEW_PAGE;
    OWN_PICTURE own;
    OWN_PAGE ownPage;
    int gap = DEFAULT_GAP, minRegion = DEFAULT_MIN_REGION;
    std::vector<KEPT_COLOURING> kept; // of the selected page, the newest first
    int keptChosen = -1;
    HWND status = nullptr; // the words under the view
    HWND buttons[PARENTS_BUTTON_COUNT] = {};
    HWND sliders[2] = {};
    HFONT font = nullptr, titleFont = nullptr;
};

PARENTS state;

static_assert(KEPT_COLUMNS * KEPT_ROWS >= KEPT_PER_PAGE, "the view shows all that Kept holds");

const COLORREF INK = RGB(BOOK_INK.red, BOOK_INK.green, BOOK_INK.blue);
const COLORREF CREAM = RGB(BOOK_CREAM.red, BOOK_CREAM.green, BOOK_CREAM.blue);
const COLORREF CHOSEN = RGB(255, 214, 60);

std::wstring Title(int page) {
    wchar_t title[64] = {};
    LoadStringW(hInst, IDS_PAGE_TITLE + page, title, 64);
    return title;
}

void LoadPages() {
    for (int page = 0; page < PAGE_COUNT; ++page) {
        SHOWN_PAGE& shown = state.pages[page];
        shown.verdict = LoadPageFile(PageFileNames[page], shown.page);
        shown.missing = GetFileAttributesA(PageFileNames[page]) == INVALID_FILE_ATTRIBUTES;
        shown.thumb = shown.verdict.empty() ? PageImage(shown.page, THUMB_WIDTH, THUMB_HEIGHT)
                                            : VIEW_PIXELS();
    }
}

void ShowPixels(HDC hdc, const PARENTS_RECT& r, const VIEW_PIXELS& pixels) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = r.Width();
    info.bmiHeader.biHeight = -r.Height(); // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(hdc, r.left, r.top, DWORD(r.Width()), DWORD(r.Height()), 0, 0, 0,
                      UINT(r.Height()), pixels.data(), &info, DIB_RGB_COLORS);
}

void Fill(HDC hdc, const PARENTS_RECT& r, COLORREF colour) {
    GDI_BRUSH brush(CreateSolidBrush(colour));
    RECT rc = {r.left, r.top, r.right, r.bottom};
    FillRect(hdc, &rc, brush);
}

// Words in the rectangle, as DrawText places them.
void DrawWords(HDC hdc, const PARENTS_RECT& r, const std::wstring& text, UINT format) {
    RECT rc = {r.left, r.top, r.right, r.bottom};
    DrawTextW(hdc, text.c_str(), -1, &rc, format | DT_NOPREFIX);
}

// A page that cannot be shown: paper with the reason on it, in one word on a thumbnail.
void ShowNoPage(HDC hdc, const PARENTS_RECT& r, const SHOWN_PAGE& shown, bool small) {
    Fill(hdc, r, RGB(255, 255, 255));
    const bool missing = shown.missing;
    const PARENTS_TEXT text = small ? (missing ? TEXT_MISSING : TEXT_DAMAGED)
                                    : (missing ? TEXT_PAGE_MISSING : TEXT_PAGE_DAMAGED);
    DrawWords(hdc, NoPageWordsRect(r), ParentsWords(text), DT_CENTER | DT_WORDBREAK);
}

// The six pages with their titles on their labels.
void PaintThumbs(HDC hdc) {
    for (int page = 0; page < PAGE_COUNT; ++page) {
        const PARENTS_RECT r = ThumbRect(page);
        if (page == state.selected)
            Fill(hdc, {r.left - 5, r.top - 5, r.right + 5, r.bottom + 5}, CHOSEN);
        if (state.pages[page].verdict.empty())
            ShowPixels(hdc, r, state.pages[page].thumb);
        else
            ShowNoPage(hdc, r, state.pages[page], true);
        HGDIOBJ words = SelectObject(hdc, state.titleFont);
        DrawWords(hdc, TitleWordsRect(page), Title(page), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(hdc, words);
    }
}

void PaintSliders(HDC hdc) {
    const PARENTS_RECT top = SliderLabelRect(0), bottom = SliderRect(1);
    Fill(hdc, {top.left, top.top - 4, top.right, bottom.bottom + 4}, CREAM);
    DrawWords(hdc, SliderLabelRect(0), MessageText({TEXT_GAP_SLIDER, {state.gap}}),
              DT_CENTER | DT_WORDBREAK);
    DrawWords(hdc, SliderLabelRect(1), MessageText({TEXT_MIN_REGION_SLIDER, {state.minRegion}}),
              DT_CENTER | DT_WORDBREAK);
}

// The kept colourings four by three, each with its time below it; the chosen one framed.
void PaintKept(HDC hdc) {
    Fill(hdc, VIEW_RECT, CREAM);
    for (int i = 0; i < int(state.kept.size()); ++i) {
        const PARENTS_RECT r = KeptRect(i);
        if (i == state.keptChosen)
            Fill(hdc, {r.left - 4, r.top - 4, r.right + 4, r.bottom + 4}, CHOSEN);
        ShowPixels(hdc, r, state.kept[size_t(i)].picture);
        DrawWords(hdc, KeptTimeRect(i), KeptTimeText(state.kept[size_t(i)].kept.time),
                  DT_CENTER | DT_WORDBREAK);
    }
}

void PaintView(HDC hdc) {
    const SHOWN_PAGE& shown = state.pages[state.selected];
    if (state.view == VIEW_KEPT) {
        PaintKept(hdc);
    } else if (state.view == VIEW_PREVIEW) {
        ShowPixels(hdc, VIEW_RECT,
                   PreviewImage(state.ownPage.made.regions, VIEW_WIDTH, VIEW_HEIGHT));
        PaintSliders(hdc);
    } else if (shown.verdict.empty())
        ShowPixels(hdc, VIEW_RECT, PageImage(shown.page, VIEW_WIDTH, VIEW_HEIGHT));
    else
        ShowNoPage(hdc, VIEW_RECT, shown, false);
}

void Paint(HDC hdc) {
    MEMORY_DC buffer(hdc, PARENTS_WIDTH, PARENTS_HEIGHT);
    DrawNamedBitmap(buffer, "ParentsBack", 0, 0);
    SetBkMode(buffer, TRANSPARENT);
    SetTextColor(buffer, INK);
    HGDIOBJ oldFont = SelectObject(buffer, state.font);
    PaintThumbs(buffer);
    PaintView(buffer);
    SelectObject(buffer, oldFont);
    BitBlt(hdc, 0, 0, PARENTS_WIDTH, PARENTS_HEIGHT, buffer, 0, 0, SRCCOPY);
}

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

void ShowView(HWND hwnd, PARENTS_VIEW view) {
    state.view = view;
    for (int i = 0; i < PARENTS_BUTTON_COUNT; ++i)
        ShowWindow(state.buttons[i], (ParentsButtons[i].views & (1 << view)) ? SW_SHOW : SW_HIDE);
    for (HWND slider : state.sliders)
        ShowWindow(slider, view == VIEW_PREVIEW ? SW_SHOW : SW_HIDE);
    Redraw(hwnd);
}

// The words under the view.
void ShowStatus(const std::wstring& text) {
    SetWindowTextW(state.status, text.c_str());
}

// A message box over the window, with the program's name as its title.
void ShowMessage(HWND hwnd, const std::wstring& text, UINT icon) {
    MessageBoxW(hwnd, text.c_str(), ParentsWords(TEXT_TITLE).c_str(), MB_OK | icon);
}

// -- saving pictures ---------------------------------------------------------------------------

// The page as a picture of a sheet of A4 at 300 dots an inch, drawn from its outlines, as printed.
std::vector<uint8_t> SheetPng(const LoadedPage& page) {
    return A4Png(page, OutlinesOfPage(page, BookDrawings()));
}

void OnSavePicture(HWND hwnd) {
    const SHOWN_PAGE& shown = state.pages[state.selected];
    if (!shown.verdict.empty())
        return ShowMessage(hwnd, MessageText({TEXT_CANNOT_OPEN_PAGE}), MB_ICONWARNING);
    const std::wstring path = ChoosePictureToSave(hwnd, DatedPictureName(Title(state.selected)));
    if (path.empty()) return;
    if (!ReplaceWholeFile(path, SheetPng(shown.page)))
        return ShowMessage(hwnd, MessageText({TEXT_SAVE_FAILED}, ShownPath(path)), MB_ICONWARNING);
    ShowStatus(MessageText({TEXT_SAVED}, ShownPath(path)));
}

// A name in `folder` that no file has yet: "Allosaurus 2026-12-21.png", else with " (2)" etc.
std::wstring FreeName(const std::wstring& folder, const std::wstring& name) {
    const std::wstring stem = name.substr(0, name.size() - 4);
    std::wstring path = folder + L"\\" + name;
    for (int n = 2; GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; ++n)
        path = folder + L"\\" + stem + L" (" + std::to_wstring(n) + L").png";
    return path;
}

void OnSaveAll(HWND hwnd) {
    const std::wstring folder = ChooseFolder(hwnd);
    if (folder.empty()) return;
    int saved = 0;
    for (int page = 0; page < PAGE_COUNT; ++page) {
        const SHOWN_PAGE& shown = state.pages[page];
        if (!shown.verdict.empty()) continue; // a missing page has no picture
        const std::wstring path = FreeName(folder, DatedPictureName(Title(page)));
        if (!ReplaceWholeFile(path, SheetPng(shown.page)))
            return ShowMessage(hwnd, MessageText({TEXT_SAVE_FAILED}, ShownPath(path)),
                               MB_ICONWARNING);
        ++saved;
    }
    ShowStatus(
        MessageText({saved == PAGE_COUNT ? TEXT_SAVED_ALL : TEXT_SAVED_SOME}, ShownPath(folder)));
}

// -- changing pages ----------------------------------------------------------------------------

// Puts the page file bytes in place of the selected page, unless the book is open.
bool ChangePage(HWND hwnd, const std::vector<uint8_t>& bytes, PARENTS_TEXT done) {
    if (IsBookOpen())
        return ShowMessage(hwnd, MessageText({TEXT_BOOK_OPEN}), MB_ICONWARNING), false;
    std::filesystem::path kept;
    switch (ReplacePage(PageFileNames[state.selected], bytes, KeptTimeNow(), &kept)) {
    case PAGE_NOT_KEPT:
        return ShowMessage(hwnd, MessageText({TEXT_KEEP_FAILED}), MB_ICONWARNING), false;
    case PAGE_NOT_WRITTEN:
        return ShowMessage(hwnd, MessageText({TEXT_CHANGE_FAILED}), MB_ICONWARNING), false;
    case PAGE_DISK_FULL:
        return ShowMessage(hwnd, MessageText({TEXT_DISK_FULL}), MB_ICONWARNING), false;
    case PAGE_REPLACED:
        break;
    }
    LoadPages();
    ShowStatus(MessageText({done}, Title(state.selected)));
    return true;
}

HWND ButtonWindow(int id) {
    for (int i = 0; i < PARENTS_BUTTON_COUNT; ++i)
        if (ParentsButtons[i].id == id) return state.buttons[i];
    return nullptr;
}

// -- printing ----------------------------------------------------------------------------------

// What to print, chosen from a menu under the Print button: this page or all six, blank for
// crayons or as coloured.
enum PRINT_CHOICE {
    PRINT_PAGE_BLANK = 1,
    PRINT_PAGE_COLOURED,
    PRINT_ALL_BLANK,
    PRINT_ALL_COLOURED
};

int ChoosePrintChoice(HWND hwnd, HWND button) {
    HMENU menu = CreatePopupMenu();
    const PARENTS_TEXT words[] = {TEXT_PRINT_PAGE_BLANK, TEXT_PRINT_PAGE_COLOURED,
                                  TEXT_PRINT_ALL_BLANK, TEXT_PRINT_ALL_COLOURED};
    for (int i = 0; i < 4; ++i)
        AppendMenuW(menu, MF_STRING, UINT_PTR(PRINT_PAGE_BLANK + i),
                    ParentsWords(words[i]).c_str());
    RECT r = {};
    GetWindowRect(button, &r);
    const int choice = int(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN,
                                          r.left, r.bottom, 0, hwnd, nullptr));
    DestroyMenu(menu);
    return choice;
}

void OnPrint(HWND hwnd) {
    const int choice = ChoosePrintChoice(hwnd, ButtonWindow(CMD_PRINT));
    if (!choice) return;
    const bool all = choice == PRINT_ALL_BLANK || choice == PRINT_ALL_COLOURED;
    const PAGE_COLOURS colours = choice == PRINT_PAGE_BLANK || choice == PRINT_ALL_BLANK
                                     ? PAGE_COLOURS::BLANK
                                     : PAGE_COLOURS::COLOURED;
    std::vector<const LoadedPage*> pages;
    for (int page = 0; page < PAGE_COUNT; ++page)
        if ((all || page == state.selected) && state.pages[page].verdict.empty())
            pages.push_back(&state.pages[page].page);
    if (pages.empty())
        return ShowMessage(hwnd, MessageText({TEXT_CANNOT_OPEN_PAGE}), MB_ICONWARNING);
    const std::wstring job = ParentsWords(TEXT_TITLE) + (all ? L"" : L": " + Title(state.selected));
    const PRINT_OUTCOME outcome = PrintPages(hwnd, pages, colours, job);
    switch (outcome.result) {
    case PRINT_RESULT::PRINTED:
        return ShowStatus(MessageText({TEXT_PRINTED}, outcome.printer));
    case PRINT_RESULT::BOOK_PRINTING:
        return ShowMessage(hwnd, MessageText({TEXT_BOOK_PRINTING}), MB_ICONWARNING);
    case PRINT_RESULT::FAILED:
        return ShowMessage(hwnd, MessageText({TEXT_PRINT_FAILED}, outcome.printer), MB_ICONWARNING);
    case PRINT_RESULT::CANCELLED:
        return;
    }
}

void MakePreview(HWND hwnd) {
    state.ownPage = MakeOwnPage(state.own, state.gap, state.minRegion);
    std::wstring text = MessageText(state.ownPage.summary);
    for (const PARENTS_MESSAGE& warning : state.ownPage.warnings)
        text += L" " + MessageText(warning);
    EnableWindow(ButtonWindow(CMD_USE_PAGE), state.ownPage.usable);
    ShowStatus(text);
    Redraw(hwnd);
}

void OnOwnPicture(HWND hwnd) {
    const std::wstring path = ChoosePictureToOpen(hwnd);
    if (path.empty()) return;
    OWN_PICTURE own;
    if (const auto problem = ReadOwnPicture(path, own))
        return ShowMessage(hwnd, MessageText(*problem, FileNameOf(path)), MB_ICONWARNING);
    state.own = std::move(own);
    MakePreview(hwnd);
    ShowView(hwnd, VIEW_PREVIEW);
    // What was done to the picture, and what is wrong with it, is said once, over its preview;
    // the words under the preview follow the settings.
    std::wstring said;
    bool warned = false;
    for (const auto* list : {&state.own.done, &state.ownPage.told, &state.own.warnings})
        for (const PARENTS_MESSAGE& message : *list) {
            said += (said.empty() ? L"" : L"\n\n") + MessageText(message);
            warned = warned || message.text == TEXT_WARN_SHADED || message.text == TEXT_WARN_DARK;
        }
    if (!said.empty()) {
        UpdateWindow(hwnd);
        ShowMessage(hwnd, said, warned ? MB_ICONWARNING : MB_ICONINFORMATION);
    }
}

void OnUsePage(HWND hwnd) {
    if (!state.ownPage.usable) return;
    if (ChangePage(hwnd, PristinePageBytes(PixelsOf(state.ownPage.made.paper).data()),
                   TEXT_PAGE_USED)) {
        state.own = OWN_PICTURE();
        ShowView(hwnd, VIEW_PAGE);
    }
}

void OnOurDrawing(HWND hwnd) {
    HRSRC found = FindResourceA(hInst, MAKEINTRESOURCEA(IDR_OUR_DRAWING + state.selected),
                                MAKEINTRESOURCEA(10)); // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(hInst, found) : nullptr;
    const uint8_t* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
    if (!bytes) return;
    ChangePage(hwnd, std::vector<uint8_t>(bytes, bytes + SizeofResource(hInst, found)),
               TEXT_DRAWING_BACK);
}

// The selected page's kept colourings, none chosen.
void LoadKept() {
    state.kept = KeptColourings(PageFileNames[state.selected], KEPT_COLUMNS * KEPT_ROWS, KEPT_WIDTH,
                                KEPT_HEIGHT);
    state.keptChosen = -1;
    EnableWindow(ButtonWindow(CMD_BRING_BACK), FALSE);
    ShowStatus(MessageText({state.kept.empty() ? TEXT_NOTHING_KEPT : TEXT_CHOOSE_KEPT}));
}

void OnKept(HWND hwnd) {
    LoadKept();
    ShowView(hwnd, VIEW_KEPT);
}

void OnBringBack(HWND hwnd) {
    if (state.keptChosen < 0) return;
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(state.kept[size_t(state.keptChosen)].kept.path, &bytes) != WHOLE_FILE_READ ||
        bytes.empty())
        return ShowMessage(hwnd, MessageText({TEXT_CANNOT_OPEN_PAGE}), MB_ICONWARNING);
    if (ChangePage(hwnd, bytes, TEXT_BROUGHT_BACK)) ShowView(hwnd, VIEW_PAGE);
}

void OnSlider(HWND hwnd) {
    const int gap = int(SendMessageA(state.sliders[0], TBM_GETPOS, 0, 0));
    const int minRegion = int(SendMessageA(state.sliders[1], TBM_GETPOS, 0, 0)) * 10;
    if (gap == state.gap && minRegion == state.minRegion) return;
    state.gap = gap;
    state.minRegion = minRegion;
    MakePreview(hwnd);
}

// -- the window --------------------------------------------------------------------------------

void OnCommand(HWND hwnd, int id) {
    switch (id) {
    case CMD_SAVE_PICTURE:
        return OnSavePicture(hwnd);
    case CMD_SAVE_ALL:
        return OnSaveAll(hwnd);
    case CMD_PRINT:
        return OnPrint(hwnd);
    case CMD_OWN_PICTURE:
        return OnOwnPicture(hwnd);
    case CMD_USE_PAGE:
        return OnUsePage(hwnd);
    case CMD_OUR_DRAWING:
        return OnOurDrawing(hwnd);
    case CMD_KEPT:
        return OnKept(hwnd);
    case CMD_BRING_BACK:
        return OnBringBack(hwnd);
    case CMD_HELP:
        return ShowMessage(hwnd, MessageText({TEXT_HELP_TEXT}), MB_ICONINFORMATION);
    case CMD_BACK:
        state.own = OWN_PICTURE();
        ShowStatus(L"");
        return ShowView(hwnd, VIEW_PAGE);
    }
}

void OnClick(HWND hwnd, int x, int y) {
    for (int page = 0; page < PAGE_COUNT; ++page)
        if (ThumbRect(page).Contains(x, y) && page != state.selected) {
            state.selected = page;
            if (state.view == VIEW_KEPT) LoadKept();
            Redraw(hwnd);
        }
    if (state.view != VIEW_KEPT) return;
    for (int i = 0; i < int(state.kept.size()); ++i)
        if (KeptRect(i).Contains(x, y)) {
            state.keptChosen = i;
            EnableWindow(ButtonWindow(CMD_BRING_BACK), TRUE);
            Redraw(hwnd);
        }
}

HWND MakeSlider(HWND hwnd, int slider, int low, int high, int position) {
    const PARENTS_RECT r = SliderRect(slider);
    HWND control = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | TBS_HORZ | TBS_NOTICKS,
                                   r.left, r.top, r.Width(), r.Height(), hwnd,
                                   HMENU(UINT_PTR(CMD_GAP_SLIDER + slider)), hInst, nullptr);
    SendMessageA(control, TBM_SETRANGE, FALSE, MAKELPARAM(low, high));
    SendMessageA(control, TBM_SETPAGESIZE, 0, slider ? 5 : 2);
    SendMessageA(control, TBM_SETPOS, TRUE, position);
    return control;
}

void OnCreate(HWND hwnd) {
    for (int i = 0; i < PARENTS_BUTTON_COUNT; ++i) {
        const PARENTS_BUTTON& b = ParentsButtons[i];
        const PARENTS_RECT r = ButtonRect(b.slot);
        state.buttons[i] = CreateWindowExW(0, L"BUTTON", ParentsWords(b.word).c_str(),
                                           WS_CHILD | BS_OWNERDRAW, r.left, r.top, r.Width(),
                                           r.Height(), hwnd, HMENU(UINT_PTR(b.id)), hInst, nullptr);
    }
    const PARENTS_RECT& s = STATUS_TEXT_RECT;
    state.status =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, s.left,
                        s.top, s.Width(), s.Height(), hwnd, nullptr, hInst, nullptr);
    state.sliders[0] = MakeSlider(hwnd, 0, 0, MAX_GAP / 2, state.gap);
    state.sliders[1] = MakeSlider(hwnd, 1, 1, 200, state.minRegion / 10);
    state.font = CreateParentsFont(WORDS_PIXELS);
    state.titleFont = CreateParentsFont(TITLE_PIXELS);
    SendMessageW(state.status, WM_SETFONT, WPARAM(state.font), FALSE);
    LoadPages();
    ShowView(hwnd, VIEW_PAGE);
}

const PARENTS_BUTTON* ButtonOf(int id) {
    for (const PARENTS_BUTTON& b : ParentsButtons)
        if (b.id == id) return &b;
    return nullptr;
}

LRESULT CALLBACK ParentsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        OnCreate(hwnd);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        Paint(hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const PARENTS_BUTTON* b = ButtonOf(int(item->CtlID));
        if (!b) return FALSE;
        const std::string down = std::string(b->face) + "Dn";
        DrawButtonBitmap(item, down.c_str(), b->face);
        if (item->itemState & ODS_DISABLED) { // a greyed face: the wood shows through
            RECT rc = item->rcItem;
            GDI_BRUSH shade(CreateHatchBrush(HS_DIAGCROSS, RGB(120, 100, 90)));
            SetBkMode(item->hDC, TRANSPARENT);
            FillRect(item->hDC, &rc, shade);
        }
        return TRUE;
    }
    case WM_COMMAND:
        OnCommand(hwnd, LOWORD(wParam));
        return 0;
    case WM_HSCROLL:
        OnSlider(hwnd);
        return 0;
    case WM_CTLCOLORSTATIC: { // the words and the sliders sit on cream paper
        static GDI_BRUSH cream(CreateSolidBrush(CREAM));
        SetTextColor(HDC(wParam), INK);
        SetBkColor(HDC(wParam), CREAM);
        return reinterpret_cast<LRESULT>(static_cast<HBRUSH>(cream));
    }
    case WM_LBUTTONDOWN:
        OnClick(hwnd, short(LOWORD(lParam)), short(HIWORD(lParam)));
        return 0;
    case WM_DESTROY:
        for (HFONT font : {state.font, state.titleFont})
            if (font) DeleteObject(font);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

HWND CreateParentsWindow(int nCmdShow) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ParentsProc;
    wc.hInstance = hInst;
    wc.hIcon = LoadIconW(hInst, L"HUEIcon");
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = PARENTS_CLASS_NAME;
    if (!RegisterClassW(&wc)) return nullptr;
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT rc = {0, 0, PARENTS_WIDTH, PARENTS_HEIGHT};
    AdjustWindowRect(&rc, style, FALSE);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int x = work.left + std::max(0L, (work.right - work.left - w) / 2);
    const int y = work.top + std::max(0L, (work.bottom - work.top - h) / 2);
    HWND hwnd = CreateWindowExW(0, PARENTS_CLASS_NAME, ParentsWords(TEXT_TITLE).c_str(), style, x,
                                y, w, h, nullptr, nullptr, hInst, nullptr);
    if (hwnd) ShowWindow(hwnd, nCmdShow);
    return hwnd;
}
