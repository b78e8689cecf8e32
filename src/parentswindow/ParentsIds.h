// Resource ids of the parents' program that its resource script and the asset generator share.
#pragma once

// String IDS_PAGE_TITLE + page: the page's title in each language ("Allosaurus", "Аллозавр"),
// written on its label and into its pictures' names; RCDATA IDR_OUR_DRAWING + page:
// the book's own drawing of the page, the pristine page file.
#define IDS_PAGE_TITLE 100
#define IDR_OUR_DRAWING 500
