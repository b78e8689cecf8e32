// What the parents' program says, in plain words.
#pragma once

#define PARENTS_TITLE "Pigmentia for parents"

#define TEXT_BOOK_OPEN "Pigmentia is open. Close it, then try again."

// Reading an own picture: the picture's name, then the reader's reason.
#define TEXT_PICTURE_UNREADABLE "%s cannot be used: it %s."
#define TEXT_PICTURE_NO_INK                                                                        \
    "%s has no outlines: it is all light. Choose a picture with dark outlines on light paper."
#define TEXT_PICTURE_NO_PAPER                                                                      \
    "%s has no paper: it is all dark. Choose a picture with dark outlines on light paper."

// The preview's summary: the number of parts, then the smallest part's size or the limit.
#define TEXT_REGIONS "This picture gives %d parts to colour; the smallest is %d pixels."
#define TEXT_TOO_FEW_REGIONS                                                                       \
    "This picture gives too few parts to colour (%d; a page needs at least %d): its outlines "     \
    "close no part off. Try closing bigger gaps."
#define TEXT_TOO_MANY_REGIONS                                                                      \
    "This picture gives %d parts to colour, and a page can have at most %d. Try a bigger "         \
    "smallest part."

#define TEXT_WARN_SHADED                                                                           \
    "It looks like a photo, or a shaded or coloured picture: only its darkest parts become "       \
    "outlines, and the page will not look like the picture."
#define TEXT_WARN_DARK                                                                             \
    "Much of it is solid dark, like a silhouette: dark areas are not coloured, so there is "       \
    "little left to colour."
#define TEXT_WARN_ONE_REGION                                                                       \
    "One part covers %d%% of the page: its outlines may have a gap, or there are too few of "      \
    "them. One click would colour almost everything."

#define TEXT_GAP_SLIDER "Close gaps up to %d pixels"
#define TEXT_MIN_REGION_SLIDER "Smallest part: %d pixels"

#define TEXT_MISSING "Missing"
#define TEXT_DAMAGED "Damaged"
#define TEXT_PAGE_MISSING "This page is missing."
#define TEXT_PAGE_DAMAGED "This page is damaged: Pigmentia cannot open it."

#define TEXT_SAVED "Saved as %s"
#define TEXT_SAVED_ALL "The six pages were saved in %s"
#define TEXT_SAVED_SOME "The pages that open were saved in %s"
#define TEXT_SAVE_FAILED "The picture could not be saved as %s. Choose another folder or name."
#define TEXT_PAGE_USED "Your picture is now the page %s. Its colouring was kept first."
#define TEXT_DRAWING_BACK "%s has its own drawing back. Its colouring was kept first."
#define TEXT_BROUGHT_BACK "The colouring is back on %s. The page as it was was kept first."
#define TEXT_CHANGE_FAILED                                                                         \
    "The page could not be changed: the folder cannot be written to. Nothing was changed."
#define TEXT_KEEP_FAILED                                                                           \
    "The page's colouring could not be kept first, so the page was not changed."
#define TEXT_CANNOT_OPEN_PAGE "This page cannot be opened: it is missing or damaged."
#define TEXT_NOTHING_KEPT "No colouring of this page has been kept yet."
#define TEXT_CHOOSE_KEPT                                                                           \
    "Click the colouring to bring back, then Bring back. The page as it is now is kept first."

#define TEXT_HELP                                                                                  \
    "Click a page at the top to see it big.\n\n"                                                   \
    "Save as picture... keeps the page as the child coloured it, as a picture file. Save all "     \
    "six... saves every page into a folder.\n\n"                                                   \
    "Use my own picture... makes a page from a picture of yours. Good pages come from line "       \
    "drawings: dark, closed outlines on light paper, like a colouring book's. Photos, shaded or "  \
    "coloured pictures and silhouettes make poor pages. The preview shows every part a child "     \
    "can colour in a colour of its own: a part that runs into another shows a gap in the "         \
    "outlines, and many tiny parts show a picture with too much detail.\n\n"                       \
    "Our drawing back gives the page the book's own drawing again.\n\n"                            \
    "You lose nothing: before a page changes, its colouring is kept, and Kept colourings... "      \
    "brings it back. Pigmentia itself keeps each page's colouring too, whenever the child "        \
    "clears a page.\n\n"                                                                           \
    "Close Pigmentia before you change a page."
