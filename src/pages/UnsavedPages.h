// Pages whose file could not be written keep their colouring here for the rest of the run, so that
// a folder the pages cannot be saved in (a read-only one, or Program Files under Windows) never
// costs the child a page that was turned away from.
#pragma once
#include "pages/PageStore.h"

// Keeps the page in the store as the page of `path`, which could not be written. Returns 1 when
// it is the first page of the run that could not be saved: the user is then told, once.
int HoldUnsavedPage(const PAGE_STORE& store, const char* path);

// The page of `path` has been saved: the copy held for it is dropped.
void ForgetUnsavedPage(const char* path);

// 1 when a copy is held for `path`: the store then holds that page, as it was when it was left.
int TakeUnsavedPage(PAGE_STORE& store, const char* path);

// The run is over (the page buffers are freed): the held pages go, and the next run tells again.
void DropUnsavedPages();
