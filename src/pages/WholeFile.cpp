#include "pages/WholeFile.h"

#include <fstream>

#include "pages/ReplacementFile.h"

WHOLE_FILE ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>* pBytes) {
    pBytes->clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) return WHOLE_FILE_MISSING;
    // Read in pieces: a failing read then sets the stream's state, where reading through its
    // buffer's iterators would throw.
    char piece[64 * 1024];
    while (file.read(piece, sizeof piece) || file.gcount() > 0) {
        pBytes->insert(pBytes->end(), piece, piece + file.gcount());
        if (!file) break;
    }
    if (file.bad()) {
        pBytes->clear();
        return WHOLE_FILE_UNREADABLE;
    }
    return WHOLE_FILE_READ;
}

bool ReplaceWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    REPLACEMENT_FILE file(path);
    return file.Begin() && file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) &&
           file.Commit();
}
