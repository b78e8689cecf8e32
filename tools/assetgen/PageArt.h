// Which drawing in art/pages/ each page file of the book is made from. The generator renders them
// and the page tests read their marked points, so both take the pairs from here.
#pragma once

struct PageArt {
    const char* file;
    const char* drawing;
};

inline constexpr PageArt kPages[] = {
    {"ALLOSAUR.PG2", "allosaurus.svg"},    {"CERATOSA.PG2", "ceratosaurus.svg"},
    {"COMPSOGN.PG2", "compsognathus.svg"}, {"PROTOCER.PG2", "protoceratops.svg"},
    {"ZEPHYROS.PG2", "zephyrosaurus.svg"}, {"BUY_ME2.PG2", "title.svg"},
};
