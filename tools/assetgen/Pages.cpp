#include "Pages.h"
#include "Canvas.h"
#include "FileOut.h"
#include "PageArt.h"
#include "making/PageRegions.h"
#include "Svg.h"
#include "pages/PageFile.h"

namespace {

// A region a child could not hit is no use as a region: it becomes outline.
constexpr int kSmallestRegion = 150;

class PageBytes : public PAGE_SINK {
  public:
    explicit PageBytes(ByteWriter& out) : out_(out) {}
    int Write(const void* data, uint32_t bytes) override {
        out_.bytes(data, bytes);
        return 1;
    }

  private:
    ByteWriter& out_;
};

} // namespace

void WritePages(const std::string& artDir, const std::string& pageDir) {
    for (const PageArt& page : kPages) {
        Canvas canvas(PAGE_WIDTH, PAGE_HEIGHT);
        RenderSvg(artDir + "/pages/" + page.drawing, canvas, SvgStyle::LineArt);
        PaperMask paper = LineArtPaper(canvas);
        InkSmallRegions(paper, kSmallestRegion);
        ByteWriter out;
        PageBytes sink(out);
        WritePristinePage(sink, PixelsOf(paper).data());
        out.save(pageDir + "/" + page.file);
    }
}
