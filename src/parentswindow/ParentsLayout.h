// Where everything sits in the parents' window: the asset generator draws the wood, the wells
// and the button faces at these places, and the program puts its pictures and buttons there.
#pragma once

constexpr int PARENTS_WIDTH = 790, PARENTS_HEIGHT = 560; // the client area

struct PARENTS_RECT {
    int left, top, right, bottom;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool Contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

// The six pages side by side along the top, each with its title below it.
constexpr int THUMB_WIDTH = 110, THUMB_HEIGHT = 77;
constexpr PARENTS_RECT ThumbRect(int page) {
    return {35 + 122 * page, 12, 35 + 122 * page + THUMB_WIDTH, 12 + THUMB_HEIGHT};
}
constexpr PARENTS_RECT TitleRect(int page) {
    return {ThumbRect(page).left - 6, 92, ThumbRect(page).right + 6, 108};
}
// The title's words on its label, clear of the label's round ends.
constexpr PARENTS_RECT TitleWordsRect(int page) {
    return {TitleRect(page).left + 6, TitleRect(page).top, TitleRect(page).right - 6,
            TitleRect(page).bottom};
}

// The height of the letters of the window's words, and of the pages' titles.
constexpr int WORDS_PIXELS = 13, TITLE_PIXELS = 11;

// The big view: the selected page, the preview of an own picture, or the kept colourings.
constexpr int VIEW_WIDTH = 528, VIEW_HEIGHT = 368; // the page at four fifths of its size
constexpr PARENTS_RECT VIEW_RECT = {12, 118, 12 + VIEW_WIDTH, 118 + VIEW_HEIGHT};

// The kept colourings in the big view: four by three, room for all that Kept holds of a page
// (KEPT_PER_PAGE), each with its time below it on up to two lines.
constexpr int KEPT_COLUMNS = 4, KEPT_ROWS = 3;
constexpr int KEPT_WIDTH = 116, KEPT_HEIGHT = 81;
constexpr PARENTS_RECT KeptRect(int i) {
    return {VIEW_RECT.left + 14 + 128 * (i % KEPT_COLUMNS),
            VIEW_RECT.top + 6 + 121 * (i / KEPT_COLUMNS),
            VIEW_RECT.left + 14 + 128 * (i % KEPT_COLUMNS) + KEPT_WIDTH,
            VIEW_RECT.top + 6 + 121 * (i / KEPT_COLUMNS) + KEPT_HEIGHT};
}

// The time a kept colouring was kept, below it.
constexpr PARENTS_RECT KeptTimeRect(int i) {
    return {KeptRect(i).left - 6, KeptRect(i).bottom + 3, KeptRect(i).right + 6,
            KeptRect(i).bottom + 35};
}

// Where a page that cannot be shown (big, or as a thumbnail) says why.
constexpr PARENTS_RECT NoPageWordsRect(const PARENTS_RECT& r) {
    return {r.left + 4, r.top + r.Height() / 2 - 10, r.right - 4, r.bottom - 4};
}

// The words under the view: the region count, warnings, what was done.
constexpr PARENTS_RECT STATUS_RECT = {12, 494, 782, 552};
constexpr PARENTS_RECT STATUS_TEXT_RECT = {STATUS_RECT.left + 10, STATUS_RECT.top + 6,
                                           STATUS_RECT.right - 10, STATUS_RECT.bottom - 4};

// The buttons, one above the other right of the view. In the preview the first four places
// hold the two sliders instead.
constexpr int BUTTON_WIDTH = 232, BUTTON_HEIGHT = 46, BUTTON_SLOTS = 7;
constexpr PARENTS_RECT ButtonRect(int slot) {
    return {550, 118 + 54 * slot, 550 + BUTTON_WIDTH, 118 + 54 * slot + BUTTON_HEIGHT};
}
// A slider with its label above it, in button places 0-1 (gap) and 2-3 (smallest region).
constexpr PARENTS_RECT SliderLabelRect(int slider) {
    return {ButtonRect(2 * slider).left, ButtonRect(2 * slider).top + 4,
            ButtonRect(2 * slider).right, ButtonRect(2 * slider).top + 44};
}
constexpr PARENTS_RECT SliderRect(int slider) {
    return {ButtonRect(2 * slider).left, ButtonRect(2 * slider).top + 50,
            ButtonRect(2 * slider).right, ButtonRect(2 * slider).top + 84};
}
