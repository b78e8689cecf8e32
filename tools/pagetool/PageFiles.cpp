#include "PageFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pages/PageMessages.h"
#include "pages/PageStore.h"

namespace {

class FILE_PAGE_SOURCE : public PAGE_SOURCE {
  public:
    explicit FILE_PAGE_SOURCE(std::ifstream& file) : file(file) {}
    uint64_t Size() override {
        file.clear();
        file.seekg(0, std::ios::end);
        const std::streamoff size = file.tellg();
        return size > 0 ? uint64_t(size) : 0;
    }
    int ReadAt(uint64_t offset, void* buffer, uint32_t bytes) override {
        file.clear();
        file.seekg(std::streamoff(offset));
        file.read(static_cast<char*>(buffer), std::streamsize(bytes));
        return file && uint64_t(file.gcount()) == bytes;
    }

  private:
    std::ifstream& file;
};

} // namespace

std::string LoadPageFile(const std::string& path, LoadedPage& page) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        char text[1200];
        std::snprintf(text, sizeof text, PAGE_TEXT_FILE_MISSING, path.c_str());
        return text;
    }
    // The program's load, into a page store of the tool's own.
    std::vector<uint8_t> store(PAGE_PIXEL_BYTES), scratch(PAGE_PIXEL_BYTES);
    lpDib = store.data();
    lpDibClear = scratch.data();
    BuildPalette();
    FILE_PAGE_SOURCE source(file);
    const int loaded = LoadPageFrom(source);
    lpDib = lpDibClear = nullptr;
    if (!loaded) return PAGE_TEXT_NOT_A_PAGE;
    page.bmf = bmfPage;
    page.bmi = bmiPage;
    page.pixels = std::move(store);
    return "";
}

NewFile::NewFile(const std::string& path)
    : path(path), temp(path + ".tmp"), file(std::fopen(temp.c_str(), "wb")), ok(file != nullptr) {}

NewFile::~NewFile() {
    if (file) std::fclose(file);
    if (!temp.empty()) std::remove(temp.c_str());
}

int NewFile::Write(const void* data, uint32_t bytes) {
    ok = ok && std::fwrite(data, 1, bytes, file) == bytes;
    return ok;
}

bool NewFile::Commit() {
    if (!file) return false;
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    file = nullptr;
    if (!ok) return false;
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) return false;
    temp.clear();
    return true;
}
