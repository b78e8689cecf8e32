// Page files on disk for the page tool and the parents' program: read with the book's own loader,
// so they accept and refuse exactly what the book does. Paths are as the system gives them: wide
// on Windows, UTF-8 elsewhere.
#pragma once
#include <cstdint>
#include <filesystem>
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
std::string LoadPageFile(const std::filesystem::path& path, LoadedPage& page);

// Whether both names lead to one file that exists, however they spell it (links, "./", "..").
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether the file exists and is a page file, damaged or not: it starts with the type "P2".
bool IsPageFile(const std::filesystem::path& path);
