#include "KeptColourings.h"

std::vector<KEPT_COLOURING> KeptColourings(const std::filesystem::path& pageFile, int count,
                                           int width, int height) {
    const std::vector<KEPT_PAGE> kept = ListKept(pageFile);
    std::vector<KEPT_COLOURING> shown;
    for (auto it = kept.rbegin(); it != kept.rend() && int(shown.size()) < count; ++it) {
        LoadedPage page;
        if (!LoadPageFile(it->path, page).empty()) continue; // damaged since: not offered
        shown.push_back({*it, PageImage(page, width, height)});
    }
    return shown;
}
