#include "making/PageFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pages/PageMessages.h"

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

std::string LoadPageFile(const std::filesystem::path& path, LoadedPage& page) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        char text[1200];
        std::snprintf(text, sizeof text, PAGE_TEXT_FILE_MISSING, path.u8string().c_str());
        return text;
    }
    BuildPalette(page.store);
    FILE_PAGE_SOURCE source(file);
    if (!LoadPageFrom(page.store, source)) return PAGE_TEXT_NOT_A_PAGE;
    return "";
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

bool IsPageFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    char type[2] = {};
    return file.read(type, 2) && type[0] == 'P' && type[1] == '2';
}
