#include "PageTool.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "making/BookOutlines.h"
#include "making/CrispPage.h"
#include "making/LineArt.h"
#include "making/PageFiles.h"
#include "making/PageMaking.h"
#include "making/PagePicture.h"
#include "making/PageRegions.h"
#include "pages/KeptPages.h"
#include "pages/PageReplacement.h"
#include "pages/WholeFile.h"
#include "version.h"

namespace {

constexpr char USAGE[] =
    "usage: pagetool make INPUT OUTPUT.PG2 [--gap N] [--min-region N] [--detail merge|keep]\n"
    "       pagetool show PAGE.PG2 OUTPUT.png [--scale N | --paper a4]\n"
    "       pagetool check PAGE.PG2 [--at X,Y]...\n"
    "       pagetool reset PAGE.PG2 PRISTINE.PG2\n"
    "       pagetool kept PAGE.PG2\n"
    "       pagetool restore KEPT.PG2 PAGE.PG2\n";
#ifdef PIGMENTIA_SVG
#define PAGETOOL_INPUTS "PNG, JPEG, BMP, GIF or SVG"
#else
#define PAGETOOL_INPUTS "PNG, JPEG, BMP or GIF"
#endif
constexpr char HELP[] =
    "\nTurns a picture into a page of Pigmentia's book and a page back into a picture.\n"
    "  make   a page from a " PAGETOOL_INPUTS " picture\n"
    "  show   the page as the child coloured it, as a PNG picture\n"
    "  check  whether Pigmentia loads the page, and its regions\n"
    "  reset  the page back to its drawing (or to another page's)\n"
    "  kept   the colourings kept for the page in the folder Kept beside it\n"
    "  restore  a kept colouring back in place of the page\n"
    "make, reset and restore keep a coloured page in Kept before they replace it.\n"
    "Exit status: 0 done, 1 refused (nothing written), 2 a wrong command line.\n"
    "See pagetool(1) for the options.\n";

struct CommandLine {
    std::vector<std::string> files;
    std::multimap<std::string, std::string> options; // "--gap" -> "6"
};

bool Parse(const std::vector<std::string>& args, CommandLine& line) {
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) != 0) {
            line.files.push_back(args[i]);
            continue;
        }
        if (i + 1 == args.size()) return false;
        line.options.emplace(args[i], args[i + 1]);
        ++i;
    }
    return true;
}

// The option's value when it is a whole number in [low, high]; `fallback` when it is not given.
bool Number(const CommandLine& line, const std::string& name, int low, int high, int fallback,
            int& value) {
    auto it = line.options.find(name);
    if (it == line.options.end()) {
        value = fallback;
        return true;
    }
    char* end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    if (it->second.empty() || *end || v < low || v > high) return false;
    value = int(v);
    return true;
}

// The option's value when it is one of `words`; `words[0]` when it is not given.
bool Word(const CommandLine& line, const std::string& name,
          std::initializer_list<const char*> words, std::string& value) {
    auto it = line.options.find(name);
    value = it == line.options.end() ? *words.begin() : it->second;
    return std::find(words.begin(), words.end(), value) != words.end();
}

bool OnlyOptions(const CommandLine& line, std::initializer_list<const char*> known) {
    for (const auto& [name, value] : line.options) {
        bool found = false;
        for (const char* k : known)
            found = found || name == k;
        if (!found) return false;
    }
    return true;
}

std::string Count(int n, const char* thing) {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// The command line's file names are UTF-8 (the tool's Windows manifest makes them so there too);
// the system's own form of them opens the files.
std::filesystem::path SystemPath(const std::string& name) {
    return std::filesystem::u8path(name);
}

// Puts the page file bytes in place of `page`, keeping a colouring it holds in Kept, and says
// what became of it: `done` on out, followed by where the colouring was kept, or why nothing
// changed on err. Returns the exit status.
int Replace(const std::string& page, const std::vector<uint8_t>& bytes, const std::string& done,
            std::ostream& out, std::ostream& err) {
    std::filesystem::path kept;
    switch (ReplacePage(SystemPath(page), bytes, KeptTimeNow(), &kept)) {
    case PAGE_REPLACED:
        out << done;
        if (!kept.empty()) out << "the colouring it held is kept as " << kept.u8string() << "\n";
        return 0;
    case PAGE_NOT_KEPT:
        err << "pagetool: cannot keep the colouring of " << page << " in "
            << KeptFolderOf(SystemPath(page)).u8string() << "; " << page << " is left as it is\n";
        return 1;
    case PAGE_DISK_FULL:
        err << "pagetool: cannot write " << page << ": the disk is full; " << page
            << " is left as it is\n";
        return 1;
    case PAGE_NOT_WRITTEN:
        break;
    }
    err << "pagetool: cannot write " << page << "\n";
    return 1;
}

// The page tool's words for why a picture cannot become a page, after its name.
std::string RefusalWords(const PictureVerdict& verdict) {
    const std::string detail = verdict.detail.empty() ? "" : ": " + verdict.detail;
    switch (verdict.refusal) {
    case PictureRefusal::CANNOT_BE_OPENED:
        return "cannot be opened" + detail;
    case PictureRefusal::EMPTY:
        return "is empty" + detail;
    case PictureRefusal::TOO_LARGE:
        return "is too large" + detail;
    case PictureRefusal::NO_OUTLINES:
        return "has no outlines: it is paper all over";
    case PictureRefusal::NO_PAPER:
        return "has no paper: it is ink all over";
    case PictureRefusal::NONE:
    case PictureRefusal::CANNOT_BE_READ:
        break;
    }
    return "cannot be read" + detail;
}

// The lines that say what was done to the picture beyond closing gaps and merging detail.
std::string WhatWasDone(const LineArt& art, const MadePage& made) {
    std::string done;
    if (art.sheet) done += "a photo: the sheet was cropped and straightened\n";
    if (art.coloured) done += "a coloured picture: its outlines were drawn from its colours\n";
    if (made.solids)
        done += Count(made.solids, "solid shape") + (made.solids == 1 ? " was" : " were") +
                " drawn as " + (made.solids == 1 ? "its outline\n" : "their outlines\n");
    if (made.joined) done += std::to_string(made.joined) + " strokes were joined\n";
    if (art.shaded)
        done +=
            "it looks like a photo or a shaded picture: only its darkest parts became outlines\n";
    return done;
}

int Make(const CommandLine& line, std::ostream& out, std::ostream& err) {
    int gap = 0, minRegion = 0;
    std::string detail;
    if (line.files.size() != 2 || !OnlyOptions(line, {"--gap", "--min-region", "--detail"}) ||
        !Number(line, "--gap", 0, MAX_GAP, DEFAULT_GAP, gap) ||
        !Number(line, "--min-region", 1, PAGE_WIDTH * PAGE_HEIGHT, DEFAULT_MIN_REGION, minRegion) ||
        !Word(line, "--detail", {"merge", "keep"}, detail))
        return err << USAGE, 2;
    const std::string& input = line.files[0];
    if (SameFile(SystemPath(input), SystemPath(line.files[1])))
        return err << "pagetool: " << line.files[1] << " is the picture " << input
                   << " itself: give the page another name\n",
               1;
    LineArt art;
    if (const PictureVerdict verdict = ReadLineArt(SystemPath(input), art); verdict.Refused())
        return err << "pagetool: " << input << " " << RefusalWords(verdict) << "\n", 1;

    const MadePage made = MakePage(art.paper, gap, minRegion, detail == "merge");
    const int n = int(made.regions.sizes.size());
    if (!RegionCountFits(n))
        return err << "pagetool: " << input << " gives " << Count(n, "region") << "; a page needs "
                   << MIN_REGIONS << " to " << MAX_REGIONS << "\n",
               1;

    return Replace(line.files[1], PristinePageBytes(PixelsOf(made.paper).data()),
                   DescribeRegions(made.regions) + ", " + Count(made.gaps, "gap") + " closed, " +
                       Count(made.merged, "detail") + " merged, " + Count(made.specks, "speck") +
                       " inked\n" + WhatWasDone(art, made),
                   out, err);
}

// Loads the one page the command names; false after saying why not.
bool LoadNamedPage(const std::string& path, LoadedPage& page, std::ostream& err) {
    const std::string verdict = LoadPageFile(SystemPath(path), page);
    if (!verdict.empty()) err << "pagetool: " << verdict << "\n";
    return verdict.empty();
}

int Show(const CommandLine& line, std::ostream&, std::ostream& err) {
    int scale = 1;
    std::string paper;
    if (line.files.size() != 2 || !OnlyOptions(line, {"--scale", "--paper"}) ||
        !Number(line, "--scale", 1, 8, 1, scale) || !Word(line, "--paper", {"", "a4"}, paper) ||
        (line.options.count("--scale") && line.options.count("--paper")))
        return err << USAGE, 2;
    LoadedPage page;
    // One slip of the keyboard must not turn the child's page into a picture of it; the page
    // itself is a page file too, if it is a page at all.
    if (IsPageFile(SystemPath(line.files[1])))
        return err << "pagetool: " << line.files[1]
                   << " is a page: show writes its picture under another name, never over a "
                      "page\n",
               1;
    if (!LoadNamedPage(line.files[0], page, err)) return 1;
    // Larger than the page, it is drawn from its outlines; on A4 as the parents' program saves it.
    const PageOutlines outlines =
        scale == 1 && paper.empty() ? PageOutlines() : OutlinesOfPage(page, BookDrawings());
    const std::vector<uint8_t> png =
        !paper.empty() ? A4Png(page, outlines)
        : scale == 1   ? PagePng(page)
                     : PngOf(DrawCrispPage(page, outlines, PAGE_WIDTH * scale, PAGE_HEIGHT * scale,
                                           0, PAGE_COLOURS::ON_SCREEN));
    if (!ReplaceWholeFile(SystemPath(line.files[1]), png))
        return err << "pagetool: cannot write " << line.files[1] << "\n", 1;
    return 0;
}

int Check(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.files.size() != 1 || !OnlyOptions(line, {"--at"})) return err << USAGE, 2;
    std::vector<std::pair<int, int>> points;
    for (auto [it, end] = line.options.equal_range("--at"); it != end; ++it) {
        int x = -1, y = -1;
        char rest = 0;
        if (std::sscanf(it->second.c_str(), "%d,%d%c", &x, &y, &rest) != 2 || x < 0 ||
            x >= PAGE_WIDTH || y < 0 || y >= PAGE_HEIGHT)
            return err << "pagetool: --at wants a page point X,Y, 0,0 to 659,459\n", 2;
        points.emplace_back(x, y);
    }
    LoadedPage page;
    const std::string verdict = LoadPageFile(SystemPath(line.files[0]), page);
    if (!verdict.empty()) return out << verdict << "\n", 1;
    const PageRegions regions = FindRegions(PaperOf(page.pixels));
    out << "accepted\n" << DescribeRegions(regions) << "\n";
    for (auto [x, y] : points) {
        const int label = regions.label[size_t(y * PAGE_WIDTH + x)];
        out << "at " << x << "," << y << ": ";
        if (label < 0)
            out << "outline\n";
        else
            out << "region " << label + 1 << ", " << regions.sizes[size_t(label)] << " px\n";
    }
    return 0;
}

// PAGE gets the drawing of PRISTINE (the page as it came, or the page itself to drop its colours).
int Reset(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.files.size() != 2 || !line.options.empty()) return err << USAGE, 2;
    LoadedPage pristine;
    if (!LoadNamedPage(line.files[1], pristine, err)) return 1;
    return Replace(line.files[0], PristinePageBytes(pristine.pixels.data()),
                   DescribeRegions(FindRegions(PaperOf(pristine.pixels))) + "\n", out, err);
}

// One line per kept colouring of PAGE, oldest first: when it was kept, how much of the page is
// coloured, and its file.
int Kept(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.files.size() != 1 || !line.options.empty()) return err << USAGE, 2;
    const std::vector<KEPT_PAGE> kept = ListKept(SystemPath(line.files[0]));
    if (kept.empty()) out << "nothing kept for " << line.files[0] << "\n";
    for (const KEPT_PAGE& k : kept) {
        char when[40];
        std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", k.time.year, k.time.month,
                      k.time.day, k.time.hour, k.time.minute);
        LoadedPage page;
        const std::string share =
            LoadPageFile(k.path, page).empty()
                ? std::to_string(ColouredPercent(page.pixels.data())) + "% coloured"
                : "not a page";
        out << when << "  " << share << "  " << k.path.u8string() << "\n";
    }
    return 0;
}

// PAGE gets the colouring kept in KEPT, byte for byte; the colouring PAGE held is kept first.
int Restore(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.files.size() != 2 || !line.options.empty()) return err << USAGE, 2;
    const std::string &keptPath = line.files[0], &target = line.files[1];
    if (SameFile(SystemPath(keptPath), SystemPath(target)))
        return err << "pagetool: " << target << " is " << keptPath
                   << " itself: it holds that colouring already\n",
               1;
    LoadedPage page;
    if (!LoadNamedPage(keptPath, page, err)) return 1;
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(SystemPath(keptPath), &bytes) != WHOLE_FILE_READ || bytes.empty())
        return err << "pagetool: cannot read " << keptPath << "\n", 1;
    return Replace(target, bytes, target + " holds the colouring of " + keptPath + " again\n", out,
                   err);
}

} // namespace

int RunPageTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return out << USAGE << HELP, 0;
        if (arg == "--version")
            return out << "pagetool (Pigmentia) " PIGMENTIA_VERSION_TEXT "\n", 0;
    }
    CommandLine line;
    if (args.empty() || !Parse(args, line)) return err << USAGE, 2;
    const std::string& command = args[0];
    if (command == "make") return Make(line, out, err);
    if (command == "show") return Show(line, out, err);
    if (command == "check") return Check(line, out, err);
    if (command == "reset") return Reset(line, out, err);
    if (command == "kept") return Kept(line, out, err);
    if (command == "restore") return Restore(line, out, err);
    return err << USAGE, 2;
}
