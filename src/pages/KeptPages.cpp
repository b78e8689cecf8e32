#include "pages/KeptPages.h"

#include "pages/PageMemory.h"
#include "pages/PageStore.h"
#include "pages/ReplacementFile.h"
#include "pages/WholeFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <tuple>

namespace fs = std::filesystem;

namespace {

using NAME = fs::path::string_type; // a file name as the system spells it

// A minute's copies count up to this; a name beyond it (only ever made by hand) leaves no room.
constexpr int MAX_COPY = 1000000;

// Letters in upper case, as Windows compares the names the book gives its pages.
NAME Upper(NAME text) {
    for (auto& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<fs::path::value_type>(c - 'a' + 'A');
    return text;
}

fs::path KeptName(const fs::path& page, const KEPT_TIME& t, int nCopy) {
    char when[40];
    std::snprintf(when, sizeof when, " %04d-%02d-%02d %02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
    fs::path name = page.stem();
    name += when;
    if (nCopy > 1) name += " (" + std::to_string(nCopy) + ")";
    name += page.extension();
    return name;
}

// The characters of a name that should hold only digits, spaces and signs; "" where one is not.
std::string Plain(const NAME& text) {
    std::string plain;
    for (auto c : text) {
        if (c <= 0 || c >= 0x7F) return "";
        plain += static_cast<char>(c);
    }
    return plain;
}

// Reads "<stem> YYYY-MM-DD HHMM[ (n)]<ext>" for this page, letters in any case, as Windows
// compares names. False for every other name.
bool ParseKeptName(const NAME& name, const fs::path& page, KEPT_PAGE* pKept) {
    constexpr size_t WHEN_CHARS = 16; // " YYYY-MM-DD HHMM"
    const size_t nStem = page.stem().native().size(), nExt = page.extension().native().size();
    if (name.size() < nStem + WHEN_CHARS + nExt) return false;
    KEPT_TIME t;
    int nCopy = 1;
    if (std::sscanf(Plain(name.substr(nStem, WHEN_CHARS)).c_str(), " %4d-%2d-%2d %2d%2d", &t.year,
                    &t.month, &t.day, &t.hour, &t.minute) != 5)
        return false;
    const NAME copy = name.substr(nStem + WHEN_CHARS, name.size() - nStem - WHEN_CHARS - nExt);
    if (!copy.empty() &&
        (std::sscanf(Plain(copy).c_str(), " (%d)", &nCopy) != 1 || nCopy < 2 || nCopy >= MAX_COPY))
        return false;
    // Only the very name KeptName gives: no other spacing, padding or signs.
    if (Upper(KeptName(page, t, nCopy).native()) != Upper(name)) return false;
    pKept->time = t;
    pKept->nCopy = nCopy;
    return true;
}

auto Minute(const KEPT_TIME& t) {
    return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute);
}

auto Order(const KEPT_PAGE& k) {
    return std::tuple_cat(Minute(k.time), std::make_tuple(k.nCopy));
}

} // namespace

KEPT_TIME KeptTimeNow() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (!local) return {1970, 1, 1, 0, 0};
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour,
            local->tm_min};
}

fs::path KeptFolderOf(const fs::path& pagePath) {
    return pagePath.parent_path() / "Kept";
}

std::vector<KEPT_PAGE> ListKept(const fs::path& pagePath) {
    std::vector<KEPT_PAGE> kept;
    const fs::path folder = KeptFolderOf(pagePath);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        KEPT_PAGE entry;
        if (it->is_regular_file(error) &&
            ParseKeptName(it->path().filename().native(), pagePath, &entry)) {
            entry.path = it->path();
            kept.push_back(entry);
        }
    }
    std::sort(kept.begin(), kept.end(),
              [](const KEPT_PAGE& a, const KEPT_PAGE& b) { return Order(a) < Order(b); });
    return kept;
}

namespace {

// Writes pageFile as the newest kept colouring of the page, making the folder when it is missing
// (and removing it again, empty, when nothing could be written there). "" when it could not be
// written; *pDiskFull then says whether the disk was full.
fs::path WriteKept(const fs::path& pagePath, const std::vector<uint8_t>& pageFile,
                   const KEPT_TIME& time, bool* pDiskFull) {
    *pDiskFull = false;
    try {
        const fs::path folder = KeptFolderOf(pagePath);
        std::error_code error;
        const bool bMade = fs::create_directories(folder, error);
        auto failed = [&] {
            if (bMade) fs::remove(folder, error);
            return fs::path();
        };
        // A name is never used twice: the new one comes after every one kept in that minute, so
        // that the order of the names stays the order of keeping, even once the oldest have gone.
        int nCopy = 1;
        for (const KEPT_PAGE& k : ListKept(pagePath))
            if (Minute(k.time) == Minute(time)) nCopy = std::max(nCopy, k.nCopy + 1);
        while (nCopy < MAX_COPY && fs::exists(folder / KeptName(pagePath, time, nCopy), error))
            ++nCopy;
        if (error || nCopy >= MAX_COPY) return failed();
        const fs::path keptPath = folder / KeptName(pagePath, time, nCopy);
        REPLACEMENT_FILE file(keptPath);
        if (!file.Begin() || !file.Write(pageFile.data(), static_cast<uint32_t>(pageFile.size())) ||
            !file.Commit()) {
            *pDiskFull = file.DiskFull();
            return failed();
        }
        return keptPath;
    } catch (const std::exception&) { // no memory, a name out of reach: nothing kept
        return "";
    }
}

} // namespace

void DropOldestKept(const fs::path& pagePath, const fs::path& keptPath) {
    try {
        std::vector<KEPT_PAGE> kept = ListKept(pagePath);
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [&](const KEPT_PAGE& k) { return k.path == keptPath; }),
                   kept.end());
        std::error_code error;
        for (size_t i = 0; i + KEPT_PER_PAGE <= kept.size(); ++i)
            fs::remove(kept[i].path, error);
    } catch (const std::exception&) { // no memory for the list: one more stays for now
    }
}

fs::path KeepPage(const fs::path& pagePath, const std::vector<uint8_t>& pageFile,
                  const KEPT_TIME& time) {
    bool bDiskFull;
    const fs::path keptPath = WriteKept(pagePath, pageFile, time, &bDiskFull);
    if (!keptPath.empty()) DropOldestKept(pagePath, keptPath);
    return keptPath;
}

KEEP_RESULT KeepPageFile(const fs::path& pagePath, const KEPT_TIME& time, fs::path* pKeptPath) {
    PAGE_MEMORY_SOURCE source({});
    switch (ReadWholeFile(pagePath, &source.bytes)) {
    case WHOLE_FILE_MISSING:
        return KEEP_NOTHING;
    case WHOLE_FILE_UNREADABLE:
        return KEEP_FAILED;
    case WHOLE_FILE_READ:
        break;
    }
    PAGE_FILE_HEADER bmf;
    PAGE_INFO bmi;
    std::vector<uint8_t> pixels(PAGE_PIXEL_BYTES);
    if (!ReadPageFile(source, PagePalette, &bmf, &bmi, pixels.data()) ||
        !HoldsColouring(pixels.data()))
        return KEEP_NOTHING;
    bool bDiskFull;
    *pKeptPath = WriteKept(pagePath, source.bytes, time, &bDiskFull);
    if (!pKeptPath->empty()) return KEEP_DONE;
    return bDiskFull ? KEEP_DISK_FULL : KEEP_FAILED;
}

bool HoldsColouring(const uint8_t* pixels) {
    return std::any_of(pixels, pixels + PAGE_PIXEL_BYTES,
                       [](uint8_t p) { return p != COLOR_OUTLINE && p != COLOR_PAPER; });
}

int ColouredPercent(const uint8_t* pixels) {
    uint32_t nColoured = 0, nOpen = 0;
    for (uint32_t i = 0; i < PAGE_PIXEL_BYTES; ++i) {
        nOpen += pixels[i] != COLOR_OUTLINE;
        nColoured += pixels[i] != COLOR_OUTLINE && pixels[i] != COLOR_PAPER;
    }
    if (nColoured == 0) return 0;
    const int nPercent = static_cast<int>((nColoured * 100ull + nOpen / 2) / nOpen);
    return std::clamp(nPercent, 1, nColoured < nOpen ? 99 : 100);
}
