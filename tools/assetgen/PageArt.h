// Which drawing in art/pages/ each page file of the book is made from, in the book's order
// (PageFileNames). The generator renders them and the page tests read their marked points, so both
// take the pairs from here.
#pragma once
#include <array>

#include "pages/BookPages.h"

struct PageArt {
    const char* file;
    const char* drawing;
};

inline constexpr const char* kPageDrawings[PAGE_COUNT] = {
    "allosaurus.svg",    "ceratosaurus.svg",  "compsognathus.svg",
    "protoceratops.svg", "zephyrosaurus.svg", "title.svg",
};

inline const std::array<PageArt, PAGE_COUNT> kPages = [] {
    std::array<PageArt, PAGE_COUNT> pages{};
    for (int i = 0; i < PAGE_COUNT; ++i)
        pages[size_t(i)] = {PageFileNames[i], kPageDrawings[i]};
    return pages;
}();
