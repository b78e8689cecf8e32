#include "Pages.h"
#include "Canvas.h"
#include "FileOut.h"
#include "PageArt.h"
#include "PageRegions.h"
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
        PaperMask paper(size_t(PAGE_WIDTH * PAGE_HEIGHT));
        for (int y = 0; y < PAGE_HEIGHT; ++y)
            for (int x = 0; x < PAGE_WIDTH; ++x) {
                Rgb c = canvas.pixel(x, y);
                paper[size_t(y * PAGE_WIDTH + x)] = c.r + c.g + c.b >= 3 * 128;
            }
        InkSmallRegions(paper, kSmallestRegion);
        ByteWriter out;
        PageBytes sink(out);
        WritePristinePage(sink, PixelsOf(paper).data());
        out.save(pageDir + "/" + page.file);
    }
}
