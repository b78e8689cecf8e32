// What the program says about a page file it cannot load, in the words its string table holds.
// The resource script takes the texts from here, and so does the page tool, which prints the same
// verdict for a file.
#pragma once

#define PAGE_TEXT_NOT_A_PAGE "This is not a Pigmentia page."
#define PAGE_TEXT_FILE_MISSING "The file %s is missing."
