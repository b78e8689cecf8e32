// The book's words in its ten languages, as the generator wrote them for the resource compiler:
// every language has the whole string table and its own pictures with words, nothing English is
// left over by accident (only where the text table keeps the English words, marked "~"), and no
// word runs into the edge of its button face. The installer's words, the menu entry, the AppStream
// data and the zip's README.txt have every language too, and their English words as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_files.h"
#include "colouring/UndoHistory.h"
#include "pages/BookPages.h"
#include "pages/KeptPages.h"
#include "parentswindow/ParentsButtons.h"
#include "parentswindow/ParentsIds.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The book's languages: the codes of the text table's first entry, [languages], in its order.
std::vector<std::string> TableLanguages() {
    std::istringstream in(ReadText(std::string(PIGMENTIA_SOURCE_DIR) + "/art/texts/texts.txt"));
    std::vector<std::string> codes;
    bool inLanguages = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[') {
            if (inLanguages) break;
            inLanguages = line == "[languages]";
        } else if (inLanguages) {
            codes.push_back(line.substr(0, line.find(' ')));
        }
    }
    return codes;
}

const std::vector<std::string> kLanguages = TableLanguages();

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

// A string script's LANGUAGE blocks, in their order: each block's strings by id.
std::vector<std::map<std::string, std::string>> ReadStringTables(const std::string& script) {
    std::vector<std::map<std::string, std::string>> blocks;
    std::istringstream in(ReadText(AssetPath(script)));
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line == "STRINGTABLE")
            blocks.emplace_back(), inTable = true;
        else if (line == "END")
            inTable = false;
        else if (inTable && line.rfind("    ", 0) == 0) {
            const size_t quote = line.find('"');
            blocks.back()[line.substr(4, quote - 5)] =
                line.substr(quote + 1, line.size() - quote - 2);
        }
    }
    return blocks;
}

// What a text has filled in, in order: "%s", "%d", "%02d", "%%".
std::vector<std::string> Blanks(const std::string& text) {
    std::vector<std::string> blanks;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        const size_t end = text.find_first_of("sd%", at + 1);
        blanks.push_back(text.substr(at, end == std::string::npos ? 1 : end - at + 1));
        if (end != std::string::npos) at = end;
    }
    return blanks;
}

// Every language's block has every id of the first (English) one, in its own words unless the
// table keeps the English (`key` gives an id's key there, "" for none), with the same blanks.
void ExpectEveryTextInEveryLanguage(const std::vector<std::map<std::string, std::string>>& blocks,
                                    const std::function<std::string(const std::string&)>& key) {
    const Table table = ReadTable();
    ASSERT_EQ(blocks.size(), kLanguages.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].size(), blocks[0].size()) << kLanguages[i];
        for (const auto& [id, english] : blocks[0]) {
            auto it = blocks[i].find(id);
            ASSERT_NE(it, blocks[i].end()) << id << " in " << kLanguages[i];
            EXPECT_FALSE(it->second.empty()) << id << " in " << kLanguages[i];
            auto row = table.find(key(id));
            const bool keepsEnglish = row != table.end() && row->second.count(kLanguages[i]) &&
                                      row->second.at(kLanguages[i]) == "~";
            if (i > 0 && !keepsEnglish && !key(id).empty()) {
                EXPECT_NE(it->second, english) << id << " is English in " << kLanguages[i];
            }
            // The names and numbers stay where the words go.
            EXPECT_EQ(Blanks(it->second), Blanks(english)) << id << " in " << kLanguages[i];
        }
    }
}

TEST(AssetTexts, EveryLanguageHasTheWholeStringTableInItsOwnWords) {
    const auto blocks = ReadStringTables("strings.rc");
    ExpectEveryTextInEveryLanguage(
        blocks, [](const std::string& id) { return id == "IDS_ABOUTTITLE" ? std::string() : id; });
    EXPECT_NE(blocks[1].at("IDS_ABOUTTITLE"), blocks[0].at("IDS_ABOUTTITLE"));
}

// The pages' titles in the texts, by page; the title page's is the book's name.
const char* const kPageTitleKeys[PAGE_COUNT] = {
    "title:allosaurus",    "title:ceratosaurus",  "title:compsognathus",
    "title:protoceratops", "title:zephyrosaurus", "IDS_APPNAME",
};

TEST(AssetTexts, TheParentsProgramHasAllItsWordsAndThePagesTitlesInEveryLanguage) {
    const auto blocks = ReadStringTables("parents-strings.rc");
    ASSERT_EQ(blocks.size(), kLanguages.size());
    ASSERT_EQ(blocks[0].size(), size_t(PARENTS_TEXT_COUNT + PAGE_COUNT));
    ExpectEveryTextInEveryLanguage(blocks, [](const std::string& id) {
        const int n = std::stoi(id);
        return std::string(n >= PARENTS_TEXT_BASE ? ParentsTextKeys[n - PARENTS_TEXT_BASE]
                                                  : kPageTitleKeys[n - IDS_PAGE_TITLE]);
    });
    // The Russian titles in Cyrillic letters, as the table has them.
    const Table table = ReadTable();
    const size_t ru = kLanguages.size() - 1;
    ASSERT_EQ(std::string(kLanguages[ru]), "ru");
    for (int page = 0; page < PAGE_COUNT - 1; ++page) {
        const std::string& title = blocks[ru].at(std::to_string(IDS_PAGE_TITLE + page));
        EXPECT_EQ(title, table.at(kPageTitleKeys[page]).at("ru"));
        EXPECT_EQ(title.rfind("\xD0", 0), 0u) << title;
    }
    // Twelve months, each a word of its own.
    const std::string months = std::to_string(PARENTS_TEXT_BASE + TEXT_MONTHS);
    for (size_t i = 0; i < blocks.size(); ++i) {
        std::istringstream words(blocks[i].at(months));
        EXPECT_EQ(std::distance(std::istream_iterator<std::string>(words),
                                std::istream_iterator<std::string>()),
                  12)
            << kLanguages[i];
    }
}

// A face's word is white inside a dark outline: how many white pixels it has within five pixels
// of the face's ends, where the rounded outline is.
int WhiteAtEnds(const BitmapFile& face) {
    int white = 0;
    for (int y = 0; y < face.height; ++y)
        for (int x : {0, 1, 2, 3, 4, face.width - 5, face.width - 4, face.width - 3, face.width - 2,
                      face.width - 1})
            white += face.Pixel(x, y) == Rgb8{255, 255, 255};
    return white;
}

TEST(AssetTexts, EachLanguageHasItsOwnPicturesWithWordsAndEveryWordKeepsClearOfItsFaceEdges) {
    const Table table = ReadTable();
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
    for (const std::string& language : kLanguages) {
        if (std::string(language) == "en") continue;
        const std::set<std::string>& own = byLanguage[language];
        for (const char* name : {"QuitBtn.bmp", "PrintBtn.bmp", "DoneBtnUp.bmp", "CopyRight.bmp",
                                 "PrintOptions.bmp", "EndingTop.bmp", "EndingBottom.bmp"})
            EXPECT_TRUE(own.count(name)) << name << " in " << language;
        // The title strips where the language names a dinosaur its own way.
        bool ownTitles = false;
        for (const char* key : kPageTitleKeys)
            ownTitles = ownTitles || table.at(key).at(language) != "~";
        EXPECT_EQ(own.count("Titles.bmp"), size_t(ownTitles)) << language;
        for (const std::string& name : own) {
            BitmapFile translated(AssetPath("bmp/" + std::string(language) + "/" + name));
            BitmapFile english(AssetPath("bmp/" + name));
            ASSERT_TRUE(translated.valid && english.valid) << language << "/" << name;
            EXPECT_EQ(translated.width, english.width) << language << "/" << name;
            EXPECT_EQ(translated.height, english.height) << language << "/" << name;
            EXPECT_NE(translated.bytes, english.bytes) << language << "/" << name;
        }
    }
    // Every face's word keeps clear of its ends.
    for (const auto& [language, names] : byLanguage) {
        for (const std::string& name : names) {
            if (name.find("Btn") == std::string::npos && name.find("Up") == std::string::npos &&
                name.find("Down") == std::string::npos)
                continue;
            BitmapFile face(AssetPath("bmp/" + (language.empty() ? "" : language + "/") + name));
            EXPECT_EQ(WhiteAtEnds(face), 0) << language << "/" << name;
        }
    }
}

TEST(AssetTexts, TheParentsFacesCarryEachLanguagesWordsClearOfTheirEnds) {
    const Table table = ReadTable();
    for (const std::string& language : kLanguages)
        for (const PARENTS_BUTTON& b : ParentsButtons) {
            const std::string& word = table.at(ParentsTextKeys[b.word]).at(language);
            const bool own = language != "en" && word != "~";
            for (const std::string& face : {std::string(b.face), std::string(b.face) + "Dn"}) {
                const std::string path = "parents/" + (own ? language + "/" : "") + face + ".bmp";
                BitmapFile bitmap(AssetPath(path));
                ASSERT_TRUE(bitmap.valid) << path;
                EXPECT_EQ(WhiteAtEnds(bitmap), 0) << path;
                if (!own) continue;
                BitmapFile english(AssetPath("parents/" + face + ".bmp"));
                EXPECT_EQ(bitmap.width, english.width) << path;
                EXPECT_EQ(bitmap.height, english.height) << path;
                EXPECT_NE(bitmap.bytes, english.bytes) << path;
            }
        }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string PackagingFile(const std::string& name) {
    return ReadText(std::string(PIGMENTIA_SOURCE_DIR) + "/packaging/" + name);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(AssetTexts, TheInstallerHasEveryTextOfOursInEveryLanguage) {
    const Table table = ReadTable();
    // LangString NAME ${LANG_X} "text": name -> NSIS language -> text.
    std::map<std::string, std::map<std::string, std::string>> strings;
    std::vector<std::string> languages;
    for (const std::string& line : Lines(ReadText(AssetPath("installer/Texts.nsh")))) {
        std::istringstream words(line);
        std::string command, name, language;
        words >> command >> name;
        if (command == "!insertmacro") languages.push_back(line.substr(line.find('"')));
        if (command != "LangString") continue;
        words >> language;
        strings[name][language] = line.substr(line.find('"'));
    }
    ASSERT_EQ(languages.size(), kLanguages.size());
    EXPECT_EQ(languages[0], "\"English\"") << "the installer's default";
    size_t ours = 0;
    for (const auto& [key, texts] : table) {
        // The installer's words, and the name of the parents' program for its shortcut.
        if (key.rfind("installer:", 0) != 0 && key.rfind("uninstaller:", 0) != 0 &&
            key != "desktop:parents")
            continue;
        ++ours;
        std::string name = key;
        for (char& c : name)
            if (c == ':' || c == '-') c = '_';
        const auto& byLanguage = strings[name];
        ASSERT_EQ(byLanguage.size(), kLanguages.size()) << name;
        const std::string& english = byLanguage.at("${LANG_English}");
        for (const auto& [language, text] : byLanguage) {
            if (language == "${LANG_English}") continue;
            EXPECT_NE(text, english) << name << " is English in " << language;
            // The install folder stays where the words go; a table's "\n" is a line break.
            EXPECT_EQ(Contains(text, "$INSTDIR"), Contains(english, "$INSTDIR")) << name;
            EXPECT_EQ(Contains(text, "$\\r$\\n"), Contains(english, "$\\r$\\n")) << name;
            EXPECT_FALSE(Contains(text, "\\n\"") || Contains(text, "%s")) << name;
        }
    }
    EXPECT_EQ(strings.size(), ours);
    // The parents' shortcut of an install in any language is found under its name to be removed.
    const std::string nsh = ReadText(AssetPath("installer/Texts.nsh"));
    const size_t names = nsh.find("!macro PARENTS_SHORTCUT_NAMES DO\n");
    ASSERT_NE(names, std::string::npos);
    const std::string macro = nsh.substr(names, nsh.find("!macroend", names) - names);
    for (const auto& [language, text] : strings["desktop_parents"])
        EXPECT_TRUE(Contains(macro, "  ${DO} " + text + "\n")) << language;
    // The script speaks only through the generated words, each of which it uses.
    const std::string script = PackagingFile("Pigmentia.nsi");
    for (const auto& [name, byLanguage] : strings)
        EXPECT_TRUE(Contains(script, "$(" + name + ")")) << name;
}

// A generated file keeps every line of its source and adds the other languages' lines, which
// `translation` tells by their language's code: in each language as many as the source has
// lines that `translated` says are translated.
template <typename Translation, typename Translated>
void ExpectSourceWithTranslations(const std::string& source, const std::string& generated,
                                  Translation translation, Translated translated) {
    std::vector<std::string> kept;
    std::map<std::string, size_t> byLanguage;
    for (const std::string& line : Lines(generated)) {
        const std::string code = translation(line);
        if (code.empty())
            kept.push_back(line);
        else
            ++byLanguage[code];
    }
    EXPECT_EQ(kept, Lines(source));
    size_t lines = 0;
    for (const std::string& line : Lines(source))
        lines += translated(line);
    ASSERT_GT(lines, 0u);
    for (const std::string& language : kLanguages) {
        if (std::string(language) == "en") continue;
        EXPECT_EQ(byLanguage[language], lines) << language;
    }
    EXPECT_EQ(byLanguage.size(), kLanguages.size() - 1);
}

TEST(AssetTexts, TheMenuEntryAndTheAppStreamDataAddEveryLanguageToTheirEnglish) {
    // Every GenericName, Comment, Keywords and Name but the book's own in every language.
    const std::string entry = ReadText(AssetPath("linux/pigmentia.desktop"));
    ExpectSourceWithTranslations(
        PackagingFile("pigmentia.desktop"), entry,
        [](const std::string& line) {
            const size_t open = line.find('['), equals = line.find('=');
            return equals != std::string::npos && open < equals
                       ? line.substr(open + 1, line.find(']') - open - 1)
                       : "";
        },
        [](const std::string& line) {
            for (const char* name : {"GenericName=", "Comment=", "Keywords=", "Name="})
                if (line.rfind(name, 0) == 0) return line != "Name=Pigmentia";
            return false;
        });
    EXPECT_TRUE(Contains(entry, "\nGenericName[de]=Malbuch\n")) << entry;

    // The summary and each paragraph of the description.
    const std::string data = ReadText(AssetPath("linux/org.pigmentia.Pigmentia.metainfo.xml"));
    ExpectSourceWithTranslations(
        PackagingFile("org.pigmentia.Pigmentia.metainfo.xml"), data,
        [](const std::string& line) {
            const size_t at = line.find("xml:lang=\"");
            return at == std::string::npos
                       ? ""
                       : line.substr(at + 10, line.find('"', at + 10) - at - 10);
        },
        [](const std::string& line) {
            const size_t text = line.find_first_not_of(' ');
            return Contains(line, "<summary>") ||
                   (text != std::string::npos && line.substr(text) == "<p>");
        });
    EXPECT_TRUE(Contains(data, "    <p xml:lang=\"ru\">Pigmentia — ")) << data;
}

TEST(AssetTexts, TheReadmeHasEachLanguagesPartAfterTheEnglishAsItWas) {
    const std::string readme = ReadText(AssetPath("README.txt"));
    const std::vector<std::string> source = Lines(PackagingFile("README.txt"));
    // A byte order mark, so that every Notepad reads it as UTF-8; the title; the languages.
    ASSERT_EQ(readme.rfind("\xEF\xBB\xBF" + source[0] + "\n\nEnglish | Deutsch | ", 0), 0u)
        << readme.substr(0, 80);
    std::string english;
    size_t width = 0, headings = 0;
    for (size_t i = 1; i < source.size(); ++i) {
        english += source[i] + "\n";
        width = std::max(width, source[i].size());
        headings += !source[i].empty() && source[i].find_first_not_of('-') == std::string::npos;
    }
    // Its numbers are the program's: the steps Ctrl+Z takes back, the colourings kept per page.
    for (const size_t number : {UNDO_HISTORY::MAX_STEPS, size_t(KEPT_PER_PAGE)}) {
        const size_t at = english.find("%d");
        ASSERT_NE(at, std::string::npos);
        english.replace(at, 2, std::to_string(number));
    }
    ASSERT_TRUE(Contains(readme, english));
    EXPECT_FALSE(Contains(readme, "%d"));

    // Each part under its language's name, with as many headings as the English; no line wider
    // than the English lines (a French " :" may stay on its word's line).
    const Table table = ReadTable();
    const std::vector<std::string> lines =
        Lines(readme.substr(readme.find(english) + english.size()));
    std::vector<std::string> parts;
    std::map<std::string, size_t> partHeadings;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        size_t characters = 0;
        for (unsigned char c : lines[i])
            characters += (c & 0xC0) != 0x80;
        EXPECT_LE(characters, width + 2) << lines[i];
        if (!lines[i + 1].empty() && lines[i + 1].find_first_not_of('=') == std::string::npos)
            parts.push_back(lines[i]);
        else if (!parts.empty() && !lines[i + 1].empty() &&
                 lines[i + 1].find_first_not_of('-') == std::string::npos)
            ++partHeadings[parts.back()];
    }
    std::vector<std::string> names;
    for (const std::string& language : kLanguages)
        if (std::string(language) != "en")
            names.push_back(table.at("readme:language").at(language));
    EXPECT_EQ(parts, names);
    for (const std::string& name : names)
        EXPECT_EQ(partHeadings[name], headings) << name;
}

} // namespace
