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
#define IDS_CANNOTKEEP 11
// Messages of the memory and print services, and the dialogs' texts, from 20 on
#define IDS_NOMEMORY 20
#define IDS_ERROR 21
#define IDS_DIALOGMEMORY 22
#define IDS_PRINTJOB 23
#define IDS_DONE 24
#define IDS_ABOUT 25
#define IDS_PRINTOPTIONS 26
#define IDS_OK 27
#define IDS_ABOUTTITLE 28
#define IDS_VERSION 29
#define IDS_ARTWORK 30
#define IDS_MUSIC 31
#define IDS_ADDRESS 32
#define IDS_RIGHTS 33

// Colour-group tab faces 91..98 and swatch faces 101..324 (100 + paint colour index)
#define IDB_GROUP_FIRST 91
#define IDB_SWATCH_FIRST 101

// Application manifest
#define IDR_MANIFEST 1
