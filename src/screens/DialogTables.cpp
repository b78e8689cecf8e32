#include "screens/DialogTables.h"

#include "resources/resource.h"

namespace {

// Window and control styles, with the values the system gives them.
constexpr uint32_t POPUP = 0x80000000;              // WS_POPUP
constexpr uint32_t OWNER_DRAWN_BUTTON = 0x1000000B; // WS_VISIBLE | BS_OWNERDRAW
constexpr uint32_t RADIO_BUTTON = 0x10000004;       // WS_VISIBLE | BS_RADIOBUTTON
constexpr uint32_t CENTRED_TEXT = 0x10000001;       // WS_VISIBLE | SS_CENTER
constexpr uint32_t ICON = 0x10000003;               // WS_VISIBLE | SS_ICON

constexpr int IDOK_ID = 1;

const char16_t BUTTON[] = u"BUTTON";
const char16_t STATIC[] = u"STATIC";

const CONTROL_DEF OptionsControls[] = {
    {39, 124, 104, 23, IDOK_ID, OWNER_DRAWN_BUTTON, BUTTON, u"", IDS_DONE},
    {39, 35, 104, 23, IDC_ABOUT, OWNER_DRAWN_BUTTON, BUTTON, u"", IDS_ABOUT},
    {39, 68, 104, 23, IDC_PRINTOPTIONS, OWNER_DRAWN_BUTTON, BUTTON, u"", IDS_PRINTOPTIONS},
    {},
};

const CONTROL_DEF PrintOptionsControls[] = {
    {39, 53, 105, 12, IDC_LAYOUT_DEFAULT, RADIO_BUTTON, BUTTON, u""},
    {39, 70, 105, 12, IDC_LAYOUT_ALT1, RADIO_BUTTON, BUTTON, u""},
    {39, 87, 105, 12, IDC_LAYOUT_ALT2, RADIO_BUTTON, BUTTON, u""},
    {64, 150, 48, 23, IDOK_ID, OWNER_DRAWN_BUTTON, BUTTON, u"", IDS_OK},
    {},
};

// Each line spans the whole dialog so that its text is centred across it.
const CONTROL_DEF AboutControls[] = {
    {82, 22, 16, 16, IDC_ABOUT_ICON, ICON, STATIC, u"HUEIcon"},
    {0, 48, 180, 9, IDC_ABOUT_TITLE, CENTRED_TEXT, STATIC, u"", IDS_ABOUTTITLE},
    {0, 58, 180, 9, IDC_ABOUT_VERSION, CENTRED_TEXT, STATIC, u"", IDS_VERSION},
    {0, 80, 180, 9, IDC_ABOUT_RIGHTS, CENTRED_TEXT, STATIC, u"", IDS_RIGHTS},
    {0, 89, 180, 9, IDC_ABOUT_ARTWORK, CENTRED_TEXT, STATIC, u"", IDS_ARTWORK},
    {0, 97, 180, 9, IDC_ABOUT_MUSIC, CENTRED_TEXT, STATIC, u"", IDS_MUSIC},
    {0, 111, 180, 9, IDC_ABOUT_ADDRESS, CENTRED_TEXT, STATIC, u"", IDS_ADDRESS},
    {0, 125, 180, 9, IDC_ABOUT_WEB, CENTRED_TEXT, STATIC, u"www.pigmentia.example"},
    {64, 150, 48, 23, IDOK_ID, OWNER_DRAWN_BUTTON, BUTTON, u"", IDS_OK},
    {},
};

const CONTROL_DEF EndingControls[] = {
    {177, 272, 48, 23, IDOK_ID, OWNER_DRAWN_BUTTON, BUTTON, u"", IDS_OK},
    {},
};

} // namespace

// No caption, no border and no font of their own: each dialog is a picture with controls on it.
const DIALOG_DEF DialogDefs[DIALOG_COUNT] = {
    {POPUP, 0, 0, 180, 180, u"", u"", u"", 0, u""},
    {POPUP, 0, 0, 180, 180, u"", u"", u"", 0, u""},
    {POPUP, 0, 0, 180, 180, u"", u"", u"", 0, u""},
    {POPUP, 0, 0, 400, 300, u"", u"", u"", 0, u""},
};

const CONTROL_DEF* ControlDefLists[DIALOG_COUNT] = {};

void InitControlDefLists() {
    ControlDefLists[DLG_OPTIONS] = OptionsControls;
    ControlDefLists[DLG_PRINTOPTIONS] = PrintOptionsControls;
    ControlDefLists[DLG_ABOUT] = AboutControls;
    ControlDefLists[DLG_ENDING] = EndingControls;
}
