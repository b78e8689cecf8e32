// Prints the time `pagetool make` takes for a 3000x2000 picture (a drawing photographed: grey
// paper with noise, soft dark lines, one of them broken) as a ratio to one read of that file
// (decoding it into its brightness with the system's decoder in the same build, which every
// conversion must do), for a PNG and a JPEG; and the part of it the gap closing takes, with the
// ink it adds. Then the time `make` takes for a 12-megapixel phone photo of a drawing on a table
// (JPEG), against the second a parent should wait at most.
// Natively it also prints the peak memory `make` takes for a 70-megapixel grey PNG, against one
// copy of the picture in grey (a byte a pixel).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <stb_image_write.h>

#include "making/GapClosing.h"
#include "making/InputPicture.h"
#include "making/LineArt.h"
#include "making/PagePicture.h"
#include "PageTool.h"
#include "SheetPhoto.h"

namespace {

constexpr int W = 3000, H = 2000;

void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

std::vector<uint8_t> Photo() {
    std::vector<uint8_t> rgb(size_t(W) * H * 3);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 6);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Circles in rows, each outline 9 pixels wide, every third one broken at the top.
            const int cx = 250 + (x / 500) * 500, cy = 250 + (y / 500) * 500;
            const double r = std::hypot(x - cx, y - cy);
            const bool broken = (x / 500 + y / 500) % 3 == 0 && std::abs(x - cx) < 12 && y < cy;
            const double ink = !broken && std::abs(r - 180) < 4.5 ? 1 : 0;
            const double light = 200 + 30.0 * x / W; // uneven light over the page
            const double v = light * (1 - 0.8 * ink) + noise(random);
            uint8_t* p = &rgb[(size_t(y) * W + x) * 3];
            p[0] = uint8_t(std::clamp(v, 0.0, 255.0));
            p[1] = uint8_t(std::clamp(v * 0.97, 0.0, 255.0));
            p[2] = uint8_t(std::clamp(v * 0.9, 0.0, 255.0));
        }
    return rgb;
}

template <class WORK> double MedianSeconds(int n, WORK work) {
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

#ifndef _WIN32
constexpr int LARGE_W = 10'000, LARGE_H = 7'000;
constexpr double MEMORY_TARGET = 1.5; // copies of the picture in grey, at most

// A line drawing in grey, as a scanner gives it: rings on white paper.
std::vector<uint8_t> LargeDrawing() {
    std::vector<uint8_t> grey(size_t(LARGE_W) * LARGE_H, 255);
    for (int y = 0; y < LARGE_H; ++y)
        for (int x = 0; x < LARGE_W; ++x) {
            const int cx = 500 + (x / 1000) * 1000, cy = 500 + (y / 1000) * 1000;
            if (std::abs(std::hypot(x - cx, y - cy) - 400) < 12) grey[size_t(y) * LARGE_W + x] = 0;
        }
    return grey;
}

// The kilobytes the process holds now (VmRSS) or held at most (VmHWM).
long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field) + 1));
    return 0;
}

// `make` in a child process of its own: the most it held above what the child held at its start.
long MakePeakKilobytes(const std::string& input, const std::string& output) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        const long start = StatusKilobytes("VmRSS:");
        std::ostringstream out, err;
        RunPageTool({"make", input, output}, out, err);
        const long peak = StatusKilobytes("VmHWM:") - start;
        (void)!write(pipeFds[1], &peak, sizeof peak);
        _exit(0);
    }
    close(pipeFds[1]);
    long peak = -1;
    if (read(pipeFds[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    close(pipeFds[0]);
    waitpid(child, nullptr, 0);
    return peak;
}

void MeasureMemory(const std::filesystem::path& folder) {
    const std::string path = (folder / "large.png").string();
    {
        const std::vector<uint8_t> grey = LargeDrawing();
        const std::vector<uint8_t> png = PngBytes(LARGE_W, LARGE_H, 1, grey.data());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    const long peak = MakePeakKilobytes(path, (folder / "large.PG2").string());
    const double copy = 1.0 * LARGE_W * LARGE_H / 1024; // grey, in kilobytes
    std::printf("large.png (%dx%d grey, %.0f MiB as grey): make peaks at %.0f MiB, "
                "ratio %.2f to one grey copy (target at most %.1f)\n",
                LARGE_W, LARGE_H, copy / 1024, peak / 1024.0, peak / copy, MEMORY_TARGET);
}
#endif

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "pigmentia-pagetool-bench";
    std::filesystem::create_directories(folder);
#ifndef _WIN32
    MeasureMemory(folder); // first, while this process holds little
#endif
    const std::vector<uint8_t> rgb = Photo();
    struct Input {
        const char* name;
        std::vector<uint8_t> bytes;
    } inputs[2] = {{"photo.png", {}}, {"photo.jpg", {}}};
    inputs[0].bytes = PngBytes(W, H, 3, rgb.data());
    stbi_write_jpg_to_func(Append, &inputs[1].bytes, W, H, 3, rgb.data(), 90);

    for (const Input& input : inputs) {
        const std::string path = (folder / input.name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(input.bytes.data()),
                   std::streamsize(input.bytes.size()));
        Picture picture;
        const double read = MedianSeconds(5, [&] { ReadPicture(path, picture); });
        std::string said;
        const double make = MedianSeconds(5, [&] {
            std::ostringstream out, err;
            RunPageTool({"make", path, (folder / "photo.PG2").string()}, out, err);
            said = out.str() + err.str();
        });
        const LineArt art = TraceLineArt(picture);
        PaperMask closed;
        int gaps = 0;
        const double closing = MedianSeconds(5, [&] {
            closed = art.paper;
            gaps = CloseGaps(closed, 6);
        });
        long added = 0;
        for (size_t p = 0; p < closed.size(); ++p)
            added += art.paper[p] && !closed[p];
        std::printf("%s (%dx%d, %zu bytes): make %.1f reads (one read %.1f ms, make %.1f ms)\n"
                    "  gap closing %.2f reads (%.1f ms), %d gaps, %ld pixels of ink added\n  %s",
                    input.name, W, H, input.bytes.size(), make / read, read * 1e3, make * 1e3,
                    closing / read, closing * 1e3, gaps, added, said.c_str());
    }
    // A 12-megapixel phone photo of a drawing on a table, as a parent takes it.
    {
        constexpr int PW = 4000, PH = 3000;
        constexpr double TARGET = 1.0; // seconds, at most
        const std::vector<uint8_t> photo = SheetPhoto(PW, PH);
        std::vector<uint8_t> jpeg;
        stbi_write_jpg_to_func(Append, &jpeg, PW, PH, 3, photo.data(), 90);
        const std::string path = (folder / "phone.jpg").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
        std::string said;
        const double make = MedianSeconds(3, [&] {
            std::ostringstream out, err;
            RunPageTool({"make", path, (folder / "phone.PG2").string()}, out, err);
            said = out.str() + err.str();
        });
        std::printf("phone.jpg (%dx%d, a sheet on a table, %zu bytes): make %.2f s, ratio %.2f to "
                    "the target of %.1f s\n  %s",
                    PW, PH, jpeg.size(), make, make / TARGET, TARGET, said.c_str());
    }
    std::filesystem::remove_all(folder);
    return 0;
}
