// Page files on disk for the page tool: read with the program's own loader, so the tool accepts
// and refuses exactly what the program does. The tool writes its files with the program's
// REPLACEMENT_FILE, whole or not at all.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pages/PageStore.h"

// A page store of the tool's own, over buffers it owns: the program's page code loads into it.
struct LoadedPage {
    LoadedPage() {
        store.lpDib = pixels.data();
        store.lpDibClear = scratch.data();
    }
    LoadedPage(const LoadedPage&) = delete;
    LoadedPage& operator=(const LoadedPage&) = delete;

    std::vector<uint8_t> pixels = std::vector<uint8_t>(PAGE_PIXEL_BYTES); // as in the store
    std::vector<uint8_t> scratch = std::vector<uint8_t>(PAGE_PIXEL_BYTES);
    PAGE_STORE store;
};

// Loads the page as the program does. Returns "" when the program accepts the file, else what the
// program says about it ("The file ... is missing.", "This is not a Pigmentia page.").
std::string LoadPageFile(const std::string& path, LoadedPage& page);

// Whether both names lead to one file that exists, however they spell it (links, "./", "..").
bool SameFile(const std::string& a, const std::string& b);

// Whether the file exists and is a page file, damaged or not: it starts with the type "P2".
bool IsPageFile(const std::string& path);
