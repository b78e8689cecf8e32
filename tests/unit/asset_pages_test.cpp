// The six pristine page files: their format, and that their outlines close regions a child can
// fill: neither too few nor too many, none too small to hit, none that floods half the page, and
// the points the drawings mark as different regions (sky and ground, body and eye) kept apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "../../tools/assetgen/PageArt.h"
#include "PageRegions.h"
#include "asset_files.h"
#include "pages/PageFormat.h"

#ifdef PAGETOOL_SVG
#include <filesystem>

#include "PageFiles.h"
#include "PageTool.h"
#include "Svg.h"
#include "temp_folder.h"
#endif

namespace {

struct Probe {
    std::string name;
    int x, y;
};

// The drawings mark their probe points as hidden circles: class "probe", an id and a centre.
std::vector<Probe> ReadProbes(const std::string& drawing) {
    std::ifstream file(std::string(PIGMENTIA_SOURCE_DIR) + "/art/pages/" + drawing);
    std::stringstream text;
    text << file.rdbuf();
    std::string source = text.str();
    std::regex probe(R"re(class="probe" id="([^"]+)" cx="(\d+)" cy="(\d+)")re");
    std::vector<Probe> probes;
    for (std::sregex_iterator it(source.begin(), source.end(), probe), end; it != end; ++it)
        probes.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3])});
    return probes;
}

PaperMask PaperOfPristine(const BitmapFile& bmp) {
    PaperMask paper(size_t(PAGE_WIDTH * PAGE_HEIGHT));
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x) {
            size_t row = 62 + size_t(PAGE_HEIGHT - 1 - y) * 84;
            paper[size_t(y * PAGE_WIDTH + x)] = (bmp.bytes[row + size_t(x / 8)] >> (7 - x % 8)) & 1;
        }
    return paper;
}

TEST(AssetPages, PristinePageFormat) {
    for (const PageArt& page : kPages) {
        std::vector<uint8_t> b = ReadBytes(AssetPath(std::string("pages/") + page.file));
        ASSERT_EQ(b.size(), 62u + 84u * 460u) << page.file;
        EXPECT_EQ(b[0], 'P') << page.file;
        EXPECT_EQ(b[1], '2') << page.file;
        EXPECT_EQ(Le32(b, 2), b.size()) << page.file;
        EXPECT_EQ(Le16(b, 6), 0u) << page.file << ": a pristine page is not blank";
        EXPECT_EQ(Le32(b, 10), 62u) << page.file;
        EXPECT_EQ(Le32(b, 14), 40u) << page.file;
        EXPECT_EQ(Le32(b, 18), 660u) << page.file;
        EXPECT_EQ(Le32(b, 22), 460u) << page.file;
        EXPECT_EQ(Le16(b, 26), 1u) << page.file;
        EXPECT_EQ(Le16(b, 28), 1u) << page.file;
        EXPECT_EQ(Le32(b, 30), 0u) << page.file;
        EXPECT_EQ(Le32(b, 54) & 0xffffff, 0u) << page.file << ": entry 0 is the black outline";
        EXPECT_EQ(Le32(b, 58) & 0xffffff, 0xffffffu) << page.file << ": entry 1 is paper";
    }
}

TEST(AssetPages, RegionsAreClosedAndFillable) {
    for (const PageArt& page : kPages) {
        BitmapFile bmp(AssetPath(std::string("pages/") + page.file));
        ASSERT_EQ(bmp.width, PAGE_WIDTH) << page.file;
        ASSERT_EQ(bmp.height, PAGE_HEIGHT) << page.file;
        PageRegions regions = FindRegions(PaperOfPristine(bmp));
        EXPECT_GE(regions.sizes.size(), 40u) << page.file;
        EXPECT_LE(regions.sizes.size(), 150u) << page.file;
        EXPECT_GE(*std::min_element(regions.sizes.begin(), regions.sizes.end()), 150) << page.file;
        EXPECT_LE(*std::max_element(regions.sizes.begin(), regions.sizes.end()),
                  PAGE_WIDTH * PAGE_HEIGHT / 2)
            << page.file;

        std::vector<Probe> probes = ReadProbes(page.drawing);
        EXPECT_GE(probes.size(), 4u) << page.drawing << " marks too few points";
        std::vector<std::pair<int, std::string>> seen;
        for (const Probe& p : probes) {
            int label = regions.label[size_t(p.y * PAGE_WIDTH + p.x)];
            EXPECT_GE(label, 0) << page.file << ": " << p.name << " lies on an outline";
            for (auto& [other, name] : seen)
                EXPECT_TRUE(label < 0 || label != other)
                    << page.file << ": " << p.name << " and " << name << " are one region";
            seen.push_back({label, p.name});
        }
    }
}

#ifdef PAGETOOL_SVG
// The page tool on the book's own drawings, rendered half as large again as a page: its pages keep
// about the regions of ours, and every pair of marked points apart.
TEST(AssetPages, MadeAgainByThePageToolTheyKeepTheirRegions) {
    const std::filesystem::path folder = UniqueTempFolder("pigmentia-asset-pages-made");
    std::filesystem::create_directories(folder);
    for (const PageArt& page : kPages) {
        Canvas canvas(PAGE_WIDTH * 3 / 2, PAGE_HEIGHT * 3 / 2);
        RenderSvg(std::string(PIGMENTIA_SOURCE_DIR) + "/art/pages/" + page.drawing, canvas,
                  SvgStyle::LineArt);
        const std::string png = (folder / (std::string(page.file) + ".png")).string();
        const std::string made = (folder / page.file).string();
        canvas.savePng(png);
        std::ostringstream out, err;
        ASSERT_EQ(RunPageTool({"make", png, made}, out, err), 0) << page.file << err.str();

        LoadedPage loaded;
        ASSERT_EQ(LoadPageFile(made, loaded), "") << page.file;
        const PageRegions regions = FindRegions(PaperOf(loaded.pixels));
        const size_t ours =
            FindRegions(PaperOfPristine(BitmapFile(AssetPath(std::string("pages/") + page.file))))
                .sizes.size();
        EXPECT_LE(regions.sizes.size(), ours + 4) << page.file << ": " << out.str();
        EXPECT_GE(regions.sizes.size() + 4, ours) << page.file << ": " << out.str();

        // Scaled by two thirds, a marked point may land on an outline: its region is then the
        // nearest one.
        const std::vector<Probe> probes = ReadProbes(page.drawing);
        std::vector<int> labels;
        for (const Probe& p : probes) {
            int a = -1;
            for (int r = 0; a < 0 && r < 4; ++r)
                for (int dy = -r; a < 0 && dy <= r; ++dy)
                    for (int dx = -r; a < 0 && dx <= r; ++dx)
                        a = regions.label[size_t((p.y + dy) * PAGE_WIDTH + p.x + dx)];
            EXPECT_GE(a, 0) << page.file << ": " << p.name;
            for (size_t j = 0; j < labels.size(); ++j)
                EXPECT_TRUE(a < 0 || a != labels[j])
                    << page.file << ": " << p.name << " and " << probes[j].name;
            labels.push_back(a);
        }
    }
    std::filesystem::remove_all(folder);
}
#endif

} // namespace
