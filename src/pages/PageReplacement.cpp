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
        return file.DiskFull() ? PAGE_DISK_FULL : PAGE_NOT_WRITTEN;
    switch (KeepPageFile(pagePath, time, pKeptPath)) {
    case KEEP_FAILED:
        return PAGE_NOT_KEPT;
    case KEEP_DISK_FULL:
        return PAGE_DISK_FULL;
    case KEEP_NOTHING:
    case KEEP_DONE:
        break;
    }
    if (!file.Commit()) { // the page stays: so does Kept
        std::error_code error;
        if (!pKeptPath->empty()) std::filesystem::remove(*pKeptPath, error);
        pKeptPath->clear();
        return PAGE_NOT_WRITTEN;
    }
    if (!pKeptPath->empty()) DropOldestKept(pagePath, *pKeptPath);
    return PAGE_REPLACED;
}
