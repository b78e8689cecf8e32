/*
 * Keeps the selected group and swatch and derives the paint colour from them again on either
 * choice.
 */
#include "controls/ColorSelection.h"
#include "base/CommandIds.h"
#include "controls/ControlLayout.h"

// The four start values must agree: group 1, swatch 0, colour 28 + 0 + 1 = 29.
int idCurrentGroup = IDC_GROUP0 + 1;
int nGroupBase = SWATCH_COUNT;
int idCurrentSwatch = IDC_SWATCH0;
int nCurrentColor = SWATCH_COUNT + 1;

void ChooseGroup(int id) {
    idCurrentGroup = id;
    nGroupBase = (id - IDC_GROUP0) * SWATCH_COUNT;
    nCurrentColor = nGroupBase + (idCurrentSwatch - IDC_SWATCH0) + 1;
}

void ChooseSwatch(int id) {
    idCurrentSwatch = id;
    nCurrentColor = nGroupBase + (id - IDC_SWATCH0) + 1;
}
