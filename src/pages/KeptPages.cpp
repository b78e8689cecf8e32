#include "pages/KeptPages.h"

#include "pages/PageMemory.h"
#include "pages/PageStore.h"
#include "pages/ReplacementFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string KeptName(const fs::path& page, const KEPT_TIME& t, int nCopy) {
    char when[40];
    std::snprintf(when, sizeof when, " %04d-%02d-%02d %02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
    std::string name = page.stem().string() + when;
    if (nCopy > 1) name += " (" + std::to_string(nCopy) + ")";
    return name + page.extension().string();
}

// Reads "<stem> YYYY-MM-DD HHMM[ (n)]<ext>" for this page, letters in any case, as Windows
// compares names. False for every other name.
bool ParseKeptName(const std::string& name, const fs::path& page, KEPT_PAGE* pKept) {
    constexpr size_t WHEN_CHARS = 16; // " YYYY-MM-DD HHMM"
    const size_t nStem = page.stem().string().size(), nExt = page.extension().string().size();
    if (name.size() < nStem + WHEN_CHARS + nExt) return false;
    KEPT_TIME t;
    int nCopy = 1;
    if (std::sscanf(name.substr(nStem, WHEN_CHARS).c_str(), " %4d-%2d-%2d %2d%2d", &t.year,
                    &t.month, &t.day, &t.hour, &t.minute) != 5)
        return false;
    const std::string copy =
        name.substr(nStem + WHEN_CHARS, name.size() - nStem - WHEN_CHARS - nExt);
    if (!copy.empty() && (std::sscanf(copy.c_str(), " (%d)", &nCopy) != 1 || nCopy < 2))
        return false;
    // Only the very name KeptName gives: no other spacing, padding or signs.
    if (Upper(KeptName(page, t, nCopy)) != Upper(name)) return false;
    pKept->time = t;
    pKept->nCopy = nCopy;
    return true;
}

auto Order(const KEPT_PAGE& k) {
    const KEPT_TIME& t = k.time;
    return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, k.nCopy);
}

} // namespace

KEPT_TIME KeptTimeNow() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (!local) return {1970, 1, 1, 0, 0};
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour,
            local->tm_min};
}

std::string KeptFolderOf(const std::string& pagePath) {
    return (fs::path(pagePath).parent_path() / "Kept").string();
}

std::vector<KEPT_PAGE> ListKept(const std::string& pagePath) {
    std::vector<KEPT_PAGE> kept;
    const fs::path page(pagePath), folder(KeptFolderOf(pagePath));
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        try { // a name the narrow strings cannot hold is none of ours
            KEPT_PAGE entry;
            if (it->is_regular_file(error) &&
                ParseKeptName(it->path().filename().string(), page, &entry)) {
                entry.path = it->path().string();
                kept.push_back(entry);
            }
        } catch (const std::exception&) {
        }
    }
    std::sort(kept.begin(), kept.end(),
              [](const KEPT_PAGE& a, const KEPT_PAGE& b) { return Order(a) < Order(b); });
    return kept;
}

std::string KeepPage(const std::string& pagePath, const std::vector<uint8_t>& pageFile,
                     const KEPT_TIME& time) {
    try {
        const fs::path page(pagePath), folder(KeptFolderOf(pagePath));
        std::error_code error;
        fs::create_directories(folder, error);
        int nCopy = 1;
        while (fs::exists(folder / KeptName(page, time, nCopy), error))
            ++nCopy;
        if (error) return "";
        const std::string keptPath = (folder / KeptName(page, time, nCopy)).string();
        REPLACEMENT_FILE file(keptPath.c_str());
        if (!file.Begin() || !file.Write(pageFile.data(), static_cast<uint32_t>(pageFile.size())) ||
            !file.Commit())
            return "";

        std::vector<KEPT_PAGE> kept = ListKept(pagePath);
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [&](const KEPT_PAGE& k) { return k.path == keptPath; }),
                   kept.end());
        for (size_t i = 0; i + KEPT_PER_PAGE <= kept.size(); ++i)
            fs::remove(kept[i].path, error);
        return keptPath;
    } catch (const std::exception&) { // no memory, a name out of reach: nothing kept
        return "";
    }
}

KEEP_RESULT KeepPageFile(const std::string& pagePath, const KEPT_TIME& time,
                         std::string* pKeptPath) {
    std::ifstream file(pagePath, std::ios::binary);
    if (!file) return KEEP_NOTHING;
    PAGE_MEMORY_SOURCE source(
        {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    if (file.bad()) return KEEP_FAILED;
    PAGE_FILE_HEADER bmf;
    PAGE_INFO bmi;
    std::vector<uint8_t> pixels(PAGE_PIXEL_BYTES);
    if (!ReadPageFile(source, PagePalette, &bmf, &bmi, pixels.data()) ||
        !HoldsColouring(pixels.data()))
        return KEEP_NOTHING;
    *pKeptPath = KeepPage(pagePath, source.bytes, time);
    return pKeptPath->empty() ? KEEP_FAILED : KEEP_DONE;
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
