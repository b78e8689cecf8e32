#include "AssetList.h"
#include <filesystem>
#include <vector>
#include "FileOut.h"
#include "Texts.h"

namespace {

struct Listed {
    std::string list;
    std::filesystem::path path;
    const char* type;
    int width, height, bits; // pictures only
};

std::vector<Listed>& Assets() {
    static std::vector<Listed> assets;
    return assets;
}

std::string& CurrentList() {
    static std::string list = "assets";
    return list;
}

} // namespace

void ListResource(const std::string& path, const char* type) {
    Assets().push_back({CurrentList(), path, type, 0, 0, 0});
}

void ListBitmap(const std::string& path, int width, int height, int bits) {
    Assets().push_back({CurrentList(), path, "BITMAP", width, height, bits});
}

void ListInto(const char* list) {
    CurrentList() = list;
}

namespace {

// The resource lines of a list's files. A file in a folder named after a language is that
// language's version of the resource of the same name, listed under the language's LANGUAGE
// statement after all the others. `pictures`, where given, gets a line for each picture.
std::string ResourceLines(const std::string& list, const std::string& outDir,
                          std::string* pictures = nullptr) {
    std::string script;
    for (const Language& language : Languages()) {
        const bool english = &language == &Languages().front();
        if (!english) script += std::string("\nLANGUAGE ") + language.rcLanguage + "\n";
        for (const Listed& a : Assets()) {
            if (a.list != list) continue;
            const std::string folder = a.path.parent_path().filename().string();
            bool localised = false;
            for (const Language& other : Languages())
                localised = localised || folder == other.code;
            if (english ? localised : folder != language.code) continue;
            std::string file = a.path.lexically_relative(outDir).generic_string();
            script += a.path.stem().string() + " " + a.type + " \"" + file + "\"\n";
            if (a.bits && pictures)
                *pictures += file + " " + std::to_string(a.width) + " " + std::to_string(a.height) +
                             " " + std::to_string(a.bits) + "\n";
        }
    }
    return script + "\nLANGUAGE " + Languages().front().rcLanguage + "\n";
}

} // namespace

void WriteAssetList(const std::string& outDir) {
    std::string pictures;
    SaveText("// Written by tools/assetgen: every picture, sound, icon and cursor it made for the "
             "program.\n" +
                 ResourceLines("assets", outDir, &pictures),
             outDir + "/assets.rc");
    SaveText("// Written by tools/assetgen: the pictures of the parents' program.\n" +
                 ResourceLines("parents", outDir),
             outDir + "/parents.rc");
    SaveText(pictures, outDir + "/bitmaps.txt");
}
