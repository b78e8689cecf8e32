// The four dialogs of the program as tables: DialogDefs by DLG_ index, and for each its controls.
#pragma once
#include "screens/DialogIds.h"
#include "screens/DialogTemplate.h"

extern const DIALOG_DEF DialogDefs[DIALOG_COUNT];

// Filled once at start-up by InitControlDefLists, before any dialog can open.
extern const CONTROL_DEF* ControlDefLists[DIALOG_COUNT];
void InitControlDefLists();
