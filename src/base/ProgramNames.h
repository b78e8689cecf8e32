// The names by which the book is known to the system: its programs' and song's files, its main
// window's class, the mutex its instance guard holds while it runs and the one it holds while it
// prints. The parents' program and the installer look for the mutexes to tell whether the book is
// open. The asset generator writes the files' and the instance mutex's names, with the page files'
// names, into the list of the program folder's files and the installer's script
// (program-files.txt, installer/Book.nsh).
#pragma once

constexpr char PROGRAM_FILE_NAME[] = "Pigmentia.exe";
constexpr char PARENTS_FILE_NAME[] = "PigmentiaParents.exe";
constexpr char SONG_FILE_NAME[] = "tinto2.mid"; // the song the book plays, beside the program

// ZAZOZUDA2: the main window's class name as the program's first edition named it.
#define PIGMENTIA_MAIN_CLASS_NAME "ZAZOZUDA2"

constexpr char MAIN_CLASS_NAME[] = PIGMENTIA_MAIN_CLASS_NAME;

// The class name, "S", then the program's fixed GUID suffix.
constexpr char INSTANCE_NAME[] = PIGMENTIA_MAIN_CLASS_NAME "S-5b0e7c2a-93d4-4f61-a8e2-1c7d40f9b356";

// The mutex the book holds while it renders and spools a page: the parents' program prints
// nothing meanwhile.
constexpr char PRINTING_NAME[] = PIGMENTIA_MAIN_CLASS_NAME "P-5b0e7c2a-93d4-4f61-a8e2-1c7d40f9b356";
