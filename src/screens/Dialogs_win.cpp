// The procedures of the four dialogs. Each dialog is a borderless picture: it paints its
// background bitmaps itself, draws its buttons from up and down faces, and its texts and radio
// buttons draw over the picture without a background.
#include "base/App_win.h"
#include "base/BitmapDraw_win.h"
#include "pages/ScreenLayout.h"
#include "screens/Dialogs_win.h"
#include "screens/Fonts_win.h"

namespace {

struct PICTURE {
    const char* name;
    int x, y;
};

const PICTURE OptionsPictures[] = {{"IntroBackGrd", 0, 0}};
const PICTURE AboutPictures[] = {{"IntroBackGrd", 0, 0}, {"AboutTextFrame", 18, 20}};
const PICTURE PrintOptionsPictures[] = {
    {"IntroBackGrd", 0, 0}, {"AboutTextFrame", 18, 20}, {"PrintOptions", 54, 82}};
// The ending's words lie over its picture, in the user's language.
const PICTURE EndingPictures[] = {{"EndingScrn", 0, 0},
                                  {"EndingTop", ENDING_WORDS.x, ENDING_WORDS.top},
                                  {"EndingBottom", ENDING_WORDS.x, ENDING_WORDS.bottom}};

struct BUTTON_FACES {
    int id;
    const char* down;
    const char* up;
};

const BUTTON_FACES OptionsFaces[] = {{IDC_ABOUT, "AboutDown", "AboutUp"},
                                     {IDC_PRINTOPTIONS, "PrintOptDown", "PrintOptUp"},
                                     {IDOK, "DoneBtnDown", "DoneBtnUp"}};
const BUTTON_FACES OkFaces[] = {{IDOK, "OKButtonDown", "OKButtonUp"}};
const BUTTON_FACES EndingFaces[] = {{IDOK, "QuitBtnDnEnd", "QuitBtnUpEnd"}};

// What the four dialogs share: the pictures they paint as their background, the faces of their
// owner-drawn buttons, their texts over the picture.
struct DIALOG_LOOK {
    const PICTURE* pictures;
    size_t nPictures;
    const BUTTON_FACES* faces;
    size_t nFaces;
    bool bOnlyButton; // one owner-drawn button, so any item gets its faces
};

template <size_t P, size_t F>
constexpr DIALOG_LOOK Look(const PICTURE (&pictures)[P], const BUTTON_FACES (&faces)[F],
                           bool bOnlyButton) {
    return {pictures, P, faces, F, bOnlyButton};
}

const DIALOG_LOOK OptionsLook = Look(OptionsPictures, OptionsFaces, false);
const DIALOG_LOOK AboutLook = Look(AboutPictures, OkFaces, true);
const DIALOG_LOOK PrintOptionsLook = Look(PrintOptionsPictures, OkFaces, false);
const DIALOG_LOOK EndingLook = Look(EndingPictures, EndingFaces, true);

// True when the message is one the look answers, with its result in *pResult.
bool DrawDialogLook(const DIALOG_LOOK& look, UINT message, WPARAM wParam, LPARAM lParam,
                    INT_PTR* pResult) {
    switch (message) {
    case WM_ERASEBKGND:
        for (size_t i = 0; i < look.nPictures; ++i)
            DrawNamedBitmap(reinterpret_cast<HDC>(wParam), look.pictures[i].name,
                            look.pictures[i].x, look.pictures[i].y);
        *pResult = TRUE;
        return true;
    case WM_DRAWITEM:
        *pResult = FALSE;
        for (size_t i = 0; i < look.nFaces; ++i) {
            const BUTTON_FACES& face = look.faces[i];
            if (look.bOnlyButton || static_cast<int>(wParam) == face.id) {
                *pResult = DrawButtonBitmap(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam),
                                            face.down, face.up);
                break;
            }
        }
        return true;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        *pResult = reinterpret_cast<INT_PTR>(SetDialogColors(reinterpret_cast<HDC>(wParam)));
        return true;
    }
    return false;
}

struct TEXT_FONT {
    int id;
    const FONT_SET* fonts;
    int slot;
};

// The about box chooses its fonts line by line.
const TEXT_FONT AboutFonts[] = {
    {IDC_ABOUT_TITLE, &fontsArialBold, FONT_10PT}, {IDC_ABOUT_WEB, &fontsArialBold, FONT_12PT},
    {IDC_ABOUT_VERSION, &fontsArial, FONT_8PT},    {IDC_ABOUT_RIGHTS, &fontsArial, FONT_8PT},
    {IDC_ABOUT_ARTWORK, &fontsArial, FONT_10PT},   {IDC_ABOUT_MUSIC, &fontsArial, FONT_10PT},
    {IDC_ABOUT_ADDRESS, &fontsArial, FONT_8PT},
};

const int LayoutButtons[] = {IDC_LAYOUT_DEFAULT, IDC_LAYOUT_ALT1, IDC_LAYOUT_ALT2};

// OK takes the first checked option; with none checked the layout keeps its value, so a value
// from the file that no button shows is written back unchanged.
void TakeCheckedLayout(HWND hDlg) {
    for (int layout = 0; layout < 3; ++layout) {
        if (SendDlgItemMessageA(hDlg, LayoutButtons[layout], BM_GETCHECK, 0, 0)) {
            nPrintLayout = layout;
            return;
        }
    }
}

// The dialogs drawn on the wooden board take its rounded shape: the screen shows round its corners.
void ShapeAsBoard(HWND hDlg) {
    constexpr int corner = 2 * BOARD_CORNER_RADIUS;
    SetWindowRgn(hDlg, CreateRoundRectRgn(0, 0, BOARD_SIZE + 1, BOARD_SIZE + 1, corner, corner),
                 FALSE); // the window owns the region from here on
}

} // namespace

HBRUSH SetDialogColors(HDC hdc) {
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 0));
    return hbrNull;
}

// Commands compare the whole wParam, so only plain clicks (and Escape's IDCANCEL) act.
INT_PTR CALLBACK OptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result;
    if (DrawDialogLook(OptionsLook, message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_INITDIALOG:
        CenterDialog(hDlg, DLG_OPTIONS, 0);
        ShapeAsBoard(hDlg);
        return TRUE;
    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
        case IDCANCEL:
            EndDialog(hDlg, static_cast<INT_PTR>(wParam));
            return TRUE;
        case IDC_ABOUT:
            RunDialog(hDlg, DLG_ABOUT, AboutDlgProc, 0);
            return TRUE;
        case IDC_PRINTOPTIONS:
            RunDialog(hDlg, DLG_PRINTOPTIONS, PrintOptionsDlgProc, 0);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

// Runs inside the options dialog, whose run holds bModalActive for it.
INT_PTR CALLBACK AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result;
    if (DrawDialogLook(AboutLook, message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_INITDIALOG:
        CenterDialog(hDlg, -1, 0);
        ShapeAsBoard(hDlg);
        for (const TEXT_FONT& text : AboutFonts)
            SendDlgItemMessageA(hDlg, text.id, WM_SETFONT,
                                reinterpret_cast<WPARAM>(text.fonts->Font(text.slot)), FALSE);
        return TRUE;
    case WM_COMMAND:
        if (wParam != IDOK && wParam != IDCANCEL) return FALSE;
        EndDialog(hDlg, static_cast<INT_PTR>(wParam));
        return TRUE;
    }
    return FALSE;
}

// Runs inside the options dialog, whose run holds bModalActive for it.
INT_PTR CALLBACK PrintOptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result;
    if (DrawDialogLook(PrintOptionsLook, message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_INITDIALOG:
        CenterDialog(hDlg, DLG_PRINTOPTIONS, 0);
        ShapeAsBoard(hDlg);
        if (nPrintLayout >= 0 && nPrintLayout <= 2)
            CheckRadioButton(hDlg, IDC_LAYOUT_DEFAULT, IDC_LAYOUT_ALT2,
                             IDC_LAYOUT_DEFAULT + nPrintLayout);
        return TRUE;
    case WM_COMMAND:
        switch (wParam) {
        // Plain radio buttons: the check moves only here, and the layout only on OK.
        case IDC_LAYOUT_DEFAULT:
        case IDC_LAYOUT_ALT1:
        case IDC_LAYOUT_ALT2:
            CheckRadioButton(hDlg, IDC_LAYOUT_DEFAULT, IDC_LAYOUT_ALT2, static_cast<int>(wParam));
            return TRUE;
        case IDOK:
            TakeCheckedLayout(hDlg);
            SavePrintLayout();
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

// The last screen: only its OK button ends it, Escape does nothing.
INT_PTR CALLBACK EndingDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result;
    if (DrawDialogLook(EndingLook, message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_INITDIALOG:
        // The picture covers the book whole. The dialog's size, converted from table units at
        // base units that do not divide it evenly, can come out a pixel short and show the frame.
        SetWindowPos(hDlg, nullptr, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CenterDialog(hDlg, DLG_ENDING, 0);
        return TRUE;
    case WM_COMMAND:
        if (wParam != IDOK) return FALSE;
        EndDialog(hDlg, IDOK);
        return TRUE;
    }
    return FALSE;
}
