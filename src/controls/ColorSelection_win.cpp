// Clicks on tabs and swatches. A BM_SETSTATE pulse makes a button draw itself again; the button
// just clicked needs none, since the click gives it the focus and so its selected picture.
#include "base/CommandIds.h"
#include "controls/Controls_win.h"
#include "sound/Waves_win.h"

namespace {
void Redraw(const BUTTON_SLOT& slot) {
    SendMessageA(slot.hWnd, BM_SETSTATE, 1, 0);
    SendMessageA(slot.hWnd, BM_SETSTATE, 0, 0);
}
} // namespace

LRESULT SelectGroup(int id) {
    const BUTTON_SLOT& oldTab = GroupTabs[idCurrentGroup - IDC_GROUP0];
    PlayWave(WAVE_CLICK);
    ChooseGroup(id);
    Redraw(oldTab);
    for (const BUTTON_SLOT& swatch : Swatches)
        Redraw(swatch); // now the new group's colours
    return 0;
}

LRESULT SelectSwatch(int id) {
    const BUTTON_SLOT& oldSwatch = Swatches[idCurrentSwatch - IDC_SWATCH0];
    PlayWave(WAVE_CLICK);
    ChooseSwatch(id);
    Redraw(oldSwatch);
    return 0;
}
