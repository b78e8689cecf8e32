// The book's words in its ten languages, as the generator wrote them for the resource compiler:
// every language has the whole string table and its own pictures with words, nothing English is
// left over by accident (only where the text table keeps the English words, marked "~"), and no
// word runs into the edge of its button face.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "asset_files.h"

namespace {

const char* const kLanguages[] = {"en", "de", "fr", "es", "it", "pt", "nl", "pl", "sv", "ru"};

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// key -> language -> text, "~" where the language keeps English.
using Table = std::map<std::string, std::map<std::string, std::string>>;

Table ReadTable() {
    Table table;
    std::istringstream in(ReadText(std::string(PIGMENTIA_SOURCE_DIR) + "/art/texts/texts.txt"));
    std::string line, key;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[') {
            key = line.substr(1, line.size() - 2);
            continue;
        }
        const size_t space = line.find(' ');
        table[key][line.substr(0, space)] = line.substr(space + 1);
    }
    return table;
}

// strings.rc: each LANGUAGE block's strings by id name, in the order of the blocks.
std::vector<std::map<std::string, std::string>> ReadStringTables() {
    std::vector<std::map<std::string, std::string>> blocks;
    std::istringstream in(ReadText(AssetPath("strings.rc")));
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line == "STRINGTABLE")
            blocks.emplace_back(), inTable = true;
        else if (line == "END")
            inTable = false;
        else if (inTable && line.rfind("    IDS_", 0) == 0) {
            const size_t quote = line.find('"');
            blocks.back()[line.substr(4, quote - 5)] =
                line.substr(quote + 1, line.size() - quote - 2);
        }
    }
    return blocks;
}

TEST(AssetTexts, EveryLanguageHasTheWholeStringTableInItsOwnWords) {
    const Table table = ReadTable();
    const auto blocks = ReadStringTables();
    ASSERT_EQ(blocks.size(), std::size(kLanguages));
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].size(), blocks[0].size()) << kLanguages[i];
        for (const auto& [id, english] : blocks[0]) {
            auto it = blocks[i].find(id);
            ASSERT_NE(it, blocks[i].end()) << id << " in " << kLanguages[i];
            EXPECT_FALSE(it->second.empty()) << id << " in " << kLanguages[i];
            auto row = table.find(id);
            const bool keepsEnglish = row != table.end() && row->second.count(kLanguages[i]) &&
                                      row->second.at(kLanguages[i]) == "~";
            if (i > 0 && !keepsEnglish && id != "IDS_ABOUTTITLE")
                EXPECT_NE(it->second, english) << id << " is English in " << kLanguages[i];
            // The file names and the version stay where the words go.
            EXPECT_EQ(it->second.find("%s") != std::string::npos,
                      english.find("%s") != std::string::npos)
                << id << " in " << kLanguages[i];
        }
    }
    EXPECT_NE(blocks[1].at("IDS_ABOUTTITLE"), blocks[0].at("IDS_ABOUTTITLE"));
}

TEST(AssetTexts, EachLanguageHasItsOwnPicturesWithWordsAndEveryWordKeepsClearOfItsFaceEdges) {
    // Every bitmap the generator listed, by language folder.
    std::map<std::string, std::set<std::string>> byLanguage;
    std::istringstream list(ReadText(AssetPath("bitmaps.txt")));
    std::string line;
    while (std::getline(list, line)) {
        const std::string file = line.substr(0, line.find(' '));
        const size_t slash = file.rfind('/');
        const std::string folder = file.substr(4, slash > 4 ? slash - 4 : 0); // after "bmp/"
        byLanguage[folder].insert(file.substr(slash + 1));
    }
    for (const char* language : kLanguages) {
        if (std::string(language) == "en") continue;
        const std::set<std::string>& own = byLanguage[language];
        for (const char* name : {"QuitBtn.bmp", "PrintBtn.bmp", "DoneBtnUp.bmp", "CopyRight.bmp",
                                 "PrintOptions.bmp", "EndingTop.bmp", "EndingBottom.bmp"})
            EXPECT_TRUE(own.count(name)) << name << " in " << language;
        for (const std::string& name : own) {
            BitmapFile translated(AssetPath("bmp/" + std::string(language) + "/" + name));
            BitmapFile english(AssetPath("bmp/" + name));
            ASSERT_TRUE(translated.valid && english.valid) << language << "/" << name;
            EXPECT_EQ(translated.width, english.width) << language << "/" << name;
            EXPECT_EQ(translated.height, english.height) << language << "/" << name;
            EXPECT_NE(translated.bytes, english.bytes) << language << "/" << name;
        }
    }
    // A face's word is white inside a dark outline; its white keeps four pixels from the face's
    // ends, where the rounded outline is.
    for (const auto& [language, names] : byLanguage) {
        for (const std::string& name : names) {
            if (name.find("Btn") == std::string::npos && name.find("Up") == std::string::npos &&
                name.find("Down") == std::string::npos)
                continue;
            BitmapFile face(AssetPath("bmp/" + (language.empty() ? "" : language + "/") + name));
            int white = 0;
            for (int y = 0; y < face.height; ++y)
                for (int x : {0, 1, 2, 3, 4, face.width - 5, face.width - 4, face.width - 3,
                              face.width - 2, face.width - 1})
                    white += face.Pixel(x, y) == Rgb8{255, 255, 255};
            EXPECT_EQ(white, 0) << language << "/" << name;
        }
    }
}

} // namespace
