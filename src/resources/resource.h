// Resource identifiers shared by the resource script and the code.
#pragma once

// String table
#define IDS_STARTUP 1
#define IDS_NOTIMER 2
#define IDS_APPNAME 5
#define IDS_NOTAPAGE 7
#define IDS_FILEMISSING 8
#define IDS_ALLPAGESMISSING 9
#define IDS_CANNOTSAVE 10

// Colour-group tab faces 91..98 and swatch faces 101..324 (100 + paint colour index)
#define IDB_GROUP_FIRST 91
#define IDB_SWATCH_FIRST 101

// Application manifest
#define IDR_MANIFEST 1
