#include "Pages.h"

#include <cstdio>

#include "Canvas.h"
#include "FileOut.h"
#include "PageArt.h"
#include "making/BookOutlines.h"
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

// The drawing's outlines for drawing the page large: traced from the drawing rendered four times
// as large, where the steps of its pixels are a quarter of the page's, and kept to a tenth of a
// page pixel. Parts of the large drawing that are paper where the page has none (the regions
// too small to hit, which the page inks) are ink there too.
constexpr int LARGE = 4;

PageOutlines LargeOutlines(const std::string& drawing, const PaperMask& page) {
    const int w = PAGE_WIDTH * LARGE, h = PAGE_HEIGHT * LARGE;
    Canvas canvas(w, h);
    RenderSvg(drawing, canvas, SvgStyle::LineArt);
    std::vector<uint8_t> ink = LineArtPaper(canvas);
    for (uint8_t& p : ink)
        p = !p;
    std::vector<uint8_t> seen(ink.size());
    std::vector<int> part, stack;
    for (int start = 0; start < w * h; ++start) {
        if (ink[size_t(start)] || seen[size_t(start)]) continue;
        bool onPagePaper = false;
        part.clear();
        stack.assign(1, start);
        seen[size_t(start)] = 1;
        while (!stack.empty()) {
            const int p = stack.back(), x = p % w, y = p / w;
            stack.pop_back();
            part.push_back(p);
            onPagePaper = onPagePaper || page[size_t((y / LARGE) * PAGE_WIDTH + x / LARGE)];
            const int next[4] = {x > 0 ? p - 1 : -1, x + 1 < w ? p + 1 : -1, y > 0 ? p - w : -1,
                                 y + 1 < h ? p + w : -1};
            for (int q : next)
                if (q >= 0 && !ink[size_t(q)] && !seen[size_t(q)])
                    seen[size_t(q)] = 1, stack.push_back(q);
        }
        if (!onPagePaper)
            for (int p : part)
                ink[size_t(p)] = 1;
    }
    return ScaledOutlines(SimplifiedOutlines(TraceOutlines(ink, w, h), 0.4f), 1.0f / LARGE);
}

// The outlines file, and the same bytes as the lines of a C array for the programs to build in.
void WriteOutlines(const std::vector<BOOK_DRAWING>& drawings, const std::string& pageDir) {
    ByteWriter out;
    out.append(BookOutlinesBytes(drawings));
    out.save(pageDir + "/page-outlines.bin");
    std::string text;
    char number[8];
    for (size_t i = 0; i < out.byteCount(); ++i) {
        std::snprintf(number, sizeof number, "%u,", out.written()[i]);
        text += number;
        if (i % 32 == 31) text += '\n';
    }
    SaveText(text + "\n", pageDir + "/page-outlines.inc");
}

} // namespace

void WritePages(const std::string& artDir, const std::string& pageDir) {
    std::vector<BOOK_DRAWING> drawings;
    for (const PageArt& page : kPages) {
        Canvas canvas(PAGE_WIDTH, PAGE_HEIGHT);
        RenderSvg(artDir + "/pages/" + page.drawing, canvas, SvgStyle::LineArt);
        PaperMask paper = LineArtPaper(canvas);
        InkSmallRegions(paper, kSmallestRegion);
        drawings.push_back(
            {DrawingKey(paper), LargeOutlines(artDir + "/pages/" + page.drawing, paper)});
        ByteWriter out;
        PageBytes sink(out);
        WritePristinePage(sink, PixelsOf(paper).data());
        out.save(pageDir + "/" + page.file);
    }
    WriteOutlines(drawings, pageDir);
}
