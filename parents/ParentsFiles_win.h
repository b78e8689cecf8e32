// The parents' program's files outside the book's folder: the common dialogs that choose them.
#pragma once
#include <windows.h>

#include <string>

// The user's Pictures folder ("" when the system has none).
std::wstring PicturesFolder();

// "Allosaurus 2026-12-21.png": the title and today's date.
std::wstring DatedPictureName(const std::wstring& title);

// The common save dialog for a PNG picture, in the Pictures folder, proposing `name`. Empty when
// the user cancels.
std::wstring ChoosePictureToSave(HWND owner, const std::wstring& name);

// A folder chosen by the user, starting in the Pictures folder. Empty when the user cancels.
std::wstring ChooseFolder(HWND owner);

// The common open dialog for a PNG, JPEG, BMP or GIF picture. Empty when the user cancels.
std::wstring ChoosePictureToOpen(HWND owner);

// The path as the user finds the file: under Wine its Unix path ("/home/anna/Pictures/x.png",
// where Wine's C:\users\anna\Pictures may lead), on Windows the path itself.
std::wstring ShownPath(const std::wstring& path);

// The last part of a path: "drawing.png".
std::wstring FileNameOf(const std::wstring& path);
