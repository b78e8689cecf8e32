#include "AssetList.h"
#include <filesystem>
#include <vector>
#include "FileOut.h"

namespace {

struct Listed {
    std::filesystem::path path;
    const char* type;
    int width, height, bits; // pictures only
};

std::vector<Listed>& Assets() {
    static std::vector<Listed> assets;
    return assets;
}

void WriteText(const std::string& text, const std::string& path) {
    ByteWriter out;
    out.bytes(text.data(), text.size());
    out.save(path);
}

} // namespace

void ListResource(const std::string& path, const char* type) {
    Assets().push_back({path, type, 0, 0, 0});
}

void ListBitmap(const std::string& path, int width, int height, int bits) {
    Assets().push_back({path, "BITMAP", width, height, bits});
}

void WriteAssetList(const std::string& outDir) {
    std::string script = "// Written by tools/assetgen: every picture, sound, icon and cursor it "
                         "made for the program.\n";
    std::string pictures;
    for (const Listed& a : Assets()) {
        std::string file = a.path.lexically_relative(outDir).generic_string();
        script += a.path.stem().string() + " " + a.type + " \"" + file + "\"\n";
        if (a.bits)
            pictures += file + " " + std::to_string(a.width) + " " + std::to_string(a.height) +
                        " " + std::to_string(a.bits) + "\n";
    }
    WriteText(script, outDir + "/assets.rc");
    WriteText(pictures, outDir + "/bitmaps.txt");
}
