// Whole files in memory and on disk: a page about to be kept or put back, a picture to make a page
// of, a picture of a page to save. The path is as the system gives it: wide on Windows, UTF-8
// elsewhere.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

enum WHOLE_FILE {
    WHOLE_FILE_READ,
    WHOLE_FILE_MISSING,    // it cannot be opened: there is no such file, or it is not ours to read
    WHOLE_FILE_UNREADABLE, // it opened, but reading it failed part way
};

// The file's bytes in *pBytes when the result is WHOLE_FILE_READ; *pBytes is empty otherwise.
WHOLE_FILE ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>* pBytes);

// Writes the bytes as the file at path, replacing one that is there only once all of them are on
// the disk (see REPLACEMENT_FILE). False when any step failed; the file is then as it was.
bool ReplaceWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
