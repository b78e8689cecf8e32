#include "Pages.h"
#include <cstdio>
#include <vector>
#include "Canvas.h"
#include "FileOut.h"
#include "PageArt.h"
#include "Svg.h"
#include "pages/PageFormat.h"

namespace {

// A region a child could not hit is no use as a region: it becomes outline.
constexpr int kSmallestRegion = 150;

using Bitmap = std::vector<uint8_t>; // 1 paper, 0 outline; y counted from the top

void InkSpecks(Bitmap& paper) {
    std::vector<int> label(paper.size(), -1), stack, members;
    for (int start = 0; start < int(paper.size()); ++start) {
        if (!paper[size_t(start)] || label[size_t(start)] >= 0) continue;
        members.clear();
        stack.assign(1, start);
        label[size_t(start)] = start;
        while (!stack.empty()) {
            int p = stack.back();
            stack.pop_back();
            members.push_back(p);
            int x = p % PAGE_WIDTH, y = p / PAGE_WIDTH;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (auto& n : next) {
                if (n[0] < 0 || n[0] >= PAGE_WIDTH || n[1] < 0 || n[1] >= PAGE_HEIGHT) continue;
                int q = n[1] * PAGE_WIDTH + n[0];
                if (paper[size_t(q)] && label[size_t(q)] < 0) {
                    label[size_t(q)] = start;
                    stack.push_back(q);
                }
            }
        }
        if (int(members.size()) < kSmallestRegion)
            for (int p : members)
                paper[size_t(p)] = 0;
    }
}

// A pristine page is a one-bit picture under the program's page headers; the program turns it
// into colour indexes when it loads it. The headers are written as the program reads them, byte
// for byte from its structs (this host, like the program's, is little-endian).
void WritePageFile(const Bitmap& paper, const std::string& path) {
    const int rowBytes = (PAGE_WIDTH + 31) / 32 * 4;
    const PAGE_RGBQUAD colours[2] = {{0, 0, 0, 0},
                                     {255, 255, 255, 0}}; // outline black, paper white
    PAGE_FILE_HEADER file = {};
    PAGE_INFO_HEADER info = {};
    file.bfType = PAGE_FILE_TYPE;
    file.bfOffBits = uint32_t(sizeof file + sizeof info + sizeof colours);
    file.bfSize = file.bfOffBits + uint32_t(rowBytes * PAGE_HEIGHT); // bfReserved1 0: not blank
    info.biSize = sizeof info;
    info.biWidth = PAGE_WIDTH;
    info.biHeight = PAGE_HEIGHT;
    info.biPlanes = 1;
    info.biBitCount = 1;
    info.biSizeImage = uint32_t(rowBytes * PAGE_HEIGHT);
    info.biXPelsPerMeter = info.biYPelsPerMeter = 3780; // 96 dpi
    info.biClrUsed = 2;
    ByteWriter out;
    out.bytes(&file, sizeof file);
    out.bytes(&info, sizeof info);
    out.bytes(colours, sizeof colours);
    for (int y = PAGE_HEIGHT - 1; y >= 0; --y) {
        std::vector<uint8_t> row(size_t(rowBytes), 0);
        for (int x = 0; x < PAGE_WIDTH; ++x)
            if (paper[size_t(y * PAGE_WIDTH + x)]) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        out.append(row);
    }
    out.save(path);
}

} // namespace

void WritePages(const std::string& artDir, const std::string& pageDir) {
    for (const PageArt& page : kPages) {
        Canvas canvas(PAGE_WIDTH, PAGE_HEIGHT);
        RenderSvg(artDir + "/pages/" + page.drawing, canvas, SvgStyle::LineArt);
        Bitmap paper(size_t(PAGE_WIDTH * PAGE_HEIGHT));
        for (int y = 0; y < PAGE_HEIGHT; ++y)
            for (int x = 0; x < PAGE_WIDTH; ++x) {
                Rgb c = canvas.pixel(x, y);
                paper[size_t(y * PAGE_WIDTH + x)] = c.r + c.g + c.b >= 3 * 128;
            }
        InkSpecks(paper);
        WritePageFile(paper, pageDir + "/" + page.file);
    }
}
