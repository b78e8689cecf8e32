// Page files on disk for the page tool: read with the program's own loader, so the tool accepts
// and refuses exactly what the program does, and written whole or not at all.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "PageRegions.h"
#include "pages/PageFile.h"

struct LoadedPage {
    PAGE_FILE_HEADER bmf;
    PAGE_INFO bmi;
    std::vector<uint8_t> pixels; // as in the page store: colour indices, bottom row first
};

// Loads the page as the program does. Returns "" when the program accepts the file, else what the
// program says about it ("The file ... is missing.", "This is not a Pigmentia page.").
std::string LoadPageFile(const std::string& path, LoadedPage& page);

// A file that replaces `path` only once all of it has been written: the bytes go to a temporary
// file beside it, which Commit renames over `path`. Without a Commit the temporary file is removed
// and `path` stays as it was.
class NewFile : public PAGE_SINK {
  public:
    explicit NewFile(const std::string& path);
    ~NewFile() override;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int Write(const void* data, uint32_t bytes) override;
    bool Commit();

  private:
    std::string path, temp;
    std::FILE* file;
    bool ok;
};
