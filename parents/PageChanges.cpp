#include "PageChanges.h"

#include "pages/KeptPages.h"
#include "pages/ReplacementFile.h"

namespace {

class BYTES_SINK : public PAGE_SINK {
  public:
    int Write(const void* data, uint32_t count) override {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + count);
        return 1;
    }
    PageBytes bytes;
};

} // namespace

PageBytes PristinePageBytes(const PaperMask& paper) {
    BYTES_SINK sink;
    WritePristinePage(sink, PixelsOf(paper).data());
    return sink.bytes;
}

PAGE_CHANGE ReplacePage(const std::string& file, const PageBytes& bytes) {
    std::string kept;
    if (KeepPageFile(file, KeptTimeNow(), &kept) == KEEP_FAILED) return PAGE_CHANGE::NOT_KEPT;
    REPLACEMENT_FILE page(file.c_str());
    if (!page.Begin() || !page.Write(bytes.data(), uint32_t(bytes.size())) || !page.Commit())
        return PAGE_CHANGE::NOT_WRITTEN;
    return PAGE_CHANGE::DONE;
}
