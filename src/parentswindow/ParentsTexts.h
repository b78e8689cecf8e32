// What the parents' program says. Its words are in the book's text table (art/texts/texts.txt),
// in every language of the book: the asset generator writes them into the program's string table,
// text t at PARENTS_TEXT_BASE + t, each language under its own LANGUAGE statement, and draws the
// button faces' words. The program shows them in the user's language (ParentsSay_win.h).
#pragma once
#include <utility>
#include <vector>

// Each text's name here and its key in the table. In a text "%s" is a file, folder or page name,
// "%d" a number and "%02d" a two-digit one, filled in in their order; "%%" is a percent sign.
#define PARENTS_TEXTS(X)                                                                           \
    X(TEXT_TITLE, "desktop:parents")                                                               \
    X(TEXT_SAVE_PICTURE, "parents:save-picture")                                                   \
    X(TEXT_SAVE_ALL, "parents:save-all")                                                           \
    X(TEXT_OWN_PICTURE, "parents:own-picture")                                                     \
    X(TEXT_OUR_DRAWING, "parents:our-drawing")                                                     \
    X(TEXT_KEPT, "parents:kept")                                                                   \
    X(TEXT_HELP, "parents:help")                                                                   \
    X(TEXT_USE_PAGE, "parents:use-page")                                                           \
    X(TEXT_BRING_BACK, "parents:bring-back")                                                       \
    X(TEXT_BACK, "parents:back")                                                                   \
    X(TEXT_BOOK_OPEN, "parents:book-open")                                                         \
    X(TEXT_PICTURE_CANNOT_OPEN, "parents:picture-cannot-open")                                     \
    X(TEXT_PICTURE_EMPTY, "parents:picture-empty")                                                 \
    X(TEXT_PICTURE_TOO_LARGE, "parents:picture-too-large")                                         \
    X(TEXT_PICTURE_UNREADABLE, "parents:picture-unreadable")                                       \
    X(TEXT_PICTURE_NO_INK, "parents:no-ink")                                                       \
    X(TEXT_PICTURE_NO_PAPER, "parents:no-paper")                                                   \
    X(TEXT_REGIONS, "parents:regions")                                                             \
    X(TEXT_TOO_FEW_REGIONS, "parents:too-few-regions")                                             \
    X(TEXT_TOO_MANY_REGIONS, "parents:too-many-regions")                                           \
    X(TEXT_WARN_SHADED, "parents:warn-shaded")                                                     \
    X(TEXT_WARN_DARK, "parents:warn-dark")                                                         \
    X(TEXT_WARN_ONE_REGION, "parents:warn-one-region")                                             \
    X(TEXT_DONE_SHEET, "parents:done-sheet")                                                       \
    X(TEXT_DONE_COLOURED, "parents:done-coloured")                                                 \
    X(TEXT_DONE_SOLIDS, "parents:done-solids")                                                     \
    X(TEXT_DONE_JOINED, "parents:done-joined")                                                     \
    X(TEXT_GAP_SLIDER, "parents:gap-slider")                                                       \
    X(TEXT_MIN_REGION_SLIDER, "parents:min-region-slider")                                         \
    X(TEXT_MISSING, "parents:missing")                                                             \
    X(TEXT_DAMAGED, "parents:damaged")                                                             \
    X(TEXT_PAGE_MISSING, "parents:page-missing")                                                   \
    X(TEXT_PAGE_DAMAGED, "parents:page-damaged")                                                   \
    X(TEXT_SAVED, "parents:saved")                                                                 \
    X(TEXT_SAVED_ALL, "parents:saved-all")                                                         \
    X(TEXT_SAVED_SOME, "parents:saved-some")                                                       \
    X(TEXT_SAVE_FAILED, "parents:save-failed")                                                     \
    X(TEXT_PAGE_USED, "parents:page-used")                                                         \
    X(TEXT_DRAWING_BACK, "parents:drawing-back")                                                   \
    X(TEXT_BROUGHT_BACK, "parents:brought-back")                                                   \
    X(TEXT_CHANGE_FAILED, "parents:change-failed")                                                 \
    X(TEXT_KEEP_FAILED, "parents:keep-failed")                                                     \
    X(TEXT_DISK_FULL, "parents:disk-full")                                                         \
    X(TEXT_CANNOT_OPEN_PAGE, "parents:cannot-open-page")                                           \
    X(TEXT_NOTHING_KEPT, "parents:nothing-kept")                                                   \
    X(TEXT_CHOOSE_KEPT, "parents:choose-kept")                                                     \
    X(TEXT_HELP_TEXT, "parents:help-text")                                                         \
    X(TEXT_KEPT_TIME, "parents:kept-time")                                                         \
    X(TEXT_MONTHS, "parents:months")                                                               \
    X(TEXT_PNG_PICTURE, "parents:png-picture")                                                     \
    X(TEXT_PICTURES, "parents:pictures")                                                           \
    X(TEXT_ALL_FILES, "parents:all-files")                                                         \
    X(TEXT_CHOOSE_FOLDER, "parents:choose-folder")                                                 \
    X(TEXT_PRINT, "parents:print")                                                                 \
    X(TEXT_PRINT_PAGE_BLANK, "parents:print-page-blank")                                           \
    X(TEXT_PRINT_PAGE_COLOURED, "parents:print-page-coloured")                                     \
    X(TEXT_PRINT_ALL_BLANK, "parents:print-all-blank")                                             \
    X(TEXT_PRINT_ALL_COLOURED, "parents:print-all-coloured")                                       \
    X(TEXT_BOOK_PRINTING, "parents:book-printing")                                                 \
    X(TEXT_PRINTED, "parents:printed")                                                             \
    X(TEXT_PRINT_FAILED, "parents:print-failed")

enum PARENTS_TEXT {
#define PARENTS_TEXT_NAME(name, key) name,
    PARENTS_TEXTS(PARENTS_TEXT_NAME)
#undef PARENTS_TEXT_NAME
        PARENTS_TEXT_COUNT
};

constexpr int PARENTS_TEXT_BASE = 1000;

constexpr const char* ParentsTextKeys[PARENTS_TEXT_COUNT] = {
#define PARENTS_TEXT_KEY(name, key) key,
    PARENTS_TEXTS(PARENTS_TEXT_KEY)
#undef PARENTS_TEXT_KEY
};

// Something to say, without its words: the text, and the numbers for its "%d"s in order. Its
// "%s", where it has one, is named by who says it.
struct PARENTS_MESSAGE {
    PARENTS_MESSAGE(PARENTS_TEXT text, std::vector<int> numbers = {})
        : text(text), numbers(std::move(numbers)) {}
    PARENTS_TEXT text;
    std::vector<int> numbers;
};
