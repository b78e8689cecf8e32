#include "pages/PageReplacement.h"

#include "pages/PageMemory.h"
#include "pages/ReplacementFile.h"

std::vector<uint8_t> PristinePageBytes(const uint8_t* pixels) {
    PAGE_MEMORY_SINK sink;
    WritePristinePage(sink, pixels);
    return std::move(sink.bytes);
}

PAGE_REPLACEMENT ReplacePage(const std::filesystem::path& pagePath,
                             const std::vector<uint8_t>& pageFile, const KEPT_TIME& time,
                             std::filesystem::path* pKeptPath) {
    pKeptPath->clear();
    REPLACEMENT_FILE file(pagePath);
    if (!file.Begin() || !file.Write(pageFile.data(), static_cast<uint32_t>(pageFile.size())) ||
        !file.Finish())
        return PAGE_NOT_WRITTEN;
    if (KeepPageFile(pagePath, time, pKeptPath) == KEEP_FAILED) return PAGE_NOT_KEPT;
    return file.Commit() ? PAGE_REPLACED : PAGE_NOT_WRITTEN;
}
