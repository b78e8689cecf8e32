// Printing pages from the parents' corner: the system's print dialog (printer, copies), then each
// page drawn from its outlines at the printer's own resolution, filling the sheet inside a thin
// margin, one page a sheet. One job at a time, and none while the book prints.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "making/CrispPage.h"

enum class PRINT_RESULT {
    PRINTED,
    CANCELLED,     // the dialog was cancelled, or a job of ours is under way
    BOOK_PRINTING, // the book is printing a page: nothing was asked
    FAILED,        // no printer, or it failed: nothing is left in its queue
};

struct PRINT_OUTCOME {
    PRINT_RESULT result;
    std::wstring printer; // the chosen printer's name
};

// Whether the book is printing a page just now.
bool IsBookPrinting();

// Prints the pages, each on a sheet of its own, `jobName` in the printer's queue. The window is
// disabled while the job is rendered and spooled; it keeps painting.
PRINT_OUTCOME PrintPages(HWND owner, const std::vector<const LoadedPage*>& pages,
                         PAGE_COLOURS colours, const std::wstring& jobName);
