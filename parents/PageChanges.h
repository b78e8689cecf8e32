// Every change the parents' program makes to a page file: the page it replaces is kept first,
// then the new one is written whole or not at all. The page files sit in the current folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "making/PageRegions.h"

using PageBytes = std::vector<uint8_t>;

// The bytes of a fresh page file with this drawing.
PageBytes PristinePageBytes(const PaperMask& paper);

enum class PAGE_CHANGE { DONE, NOT_KEPT, NOT_WRITTEN };

// Puts the page file bytes in place of `file`, keeping the colouring that was there first (in
// Kept). The page file does not change unless the result is DONE.
PAGE_CHANGE ReplacePage(const std::string& file, const PageBytes& bytes);
