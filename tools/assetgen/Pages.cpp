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

void WritePageFile(const Bitmap& paper, const std::string& path) {
    const int rowBytes = (PAGE_WIDTH + 31) / 32 * 4;
    const uint32_t offBits = 14 + 40 + 8;
    ByteWriter out;
    out.bytes("P2", 2);
    out.u32(offBits + uint32_t(rowBytes * PAGE_HEIGHT));
    out.u16(0); // not blank
    out.u16(0);
    out.u32(offBits);
    out.u32(40);
    out.u32(PAGE_WIDTH);
    out.u32(PAGE_HEIGHT);
    out.u16(1);
    out.u16(1);
    out.u32(0);
    out.u32(uint32_t(rowBytes * PAGE_HEIGHT));
    out.u32(3780); // 96 dpi
    out.u32(3780);
    out.u32(2);
    out.u32(0);
    out.u32(0x00000000); // outline: black
    out.u32(0x00ffffff); // paper: white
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
