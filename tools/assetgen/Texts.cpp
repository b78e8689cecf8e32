#include "Texts.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>

#include "FileOut.h"
#include "pages/PageMessages.h"
#include "version.h"

namespace {

struct Entry {
    std::string english;
    std::map<std::string, std::string> translations; // by language code; absent: English kept
};

std::map<std::string, Entry>& Table() {
    static std::map<std::string, Entry> table;
    return table;
}

std::vector<std::string>& Keys() {
    static std::vector<std::string> keys;
    return keys;
}

[[noreturn]] void Fail(const std::string& path, int line, const std::string& why) {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, why.c_str());
    std::exit(1);
}

std::vector<Language>& LanguageList() {
    static std::vector<Language> languages;
    return languages;
}

} // namespace

const std::vector<Language>& Languages() {
    return LanguageList();
}

void LoadTexts(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail(path, 0, "cannot be read");
    std::string line, key;
    std::map<std::string, bool> given;
    auto finish = [&](int at) {
        if (key.empty() || key == "languages") return;
        for (const Language& language : Languages())
            if (!given[language.code])
                Fail(path, at, "[" + key + "] has no text in " + language.code);
    };
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            finish(number);
            key = line.substr(1, line.size() - 2);
            if (key == "languages") {
                if (!Table().empty() || !Languages().empty())
                    Fail(path, number, "[languages] comes first, and once");
                continue;
            }
            if (Table().count(key)) Fail(path, number, "[" + key + "] twice");
            Table()[key];
            Keys().push_back(key);
            given.clear();
            continue;
        }
        const size_t space = line.find(' ');
        if (key.empty() || space == std::string::npos || space + 1 == line.size())
            Fail(path, number, "not a text: " + line);
        const std::string code = line.substr(0, space), text = line.substr(space + 1);
        if (key == "languages") { // the first entry: the languages every other one has
            const size_t semicolon = text.find("; ");
            if (semicolon == std::string::npos) Fail(path, number, "not a language: " + line);
            LanguageList().push_back({code, text.substr(0, semicolon), text.substr(semicolon + 2)});
            continue;
        }
        if (Languages().empty()) Fail(path, number, "the table starts with its [languages]");
        bool known = false;
        for (const Language& language : Languages())
            known = known || code == language.code;
        if (!known) Fail(path, number, "no such language: " + code);
        if (given[code]) Fail(path, number, "[" + key + "] in " + code + " twice");
        given[code] = true;
        Entry& entry = Table()[key];
        if (code == "en") {
            if (text == "~") Fail(path, number, "English has no English to keep");
            entry.english = text;
        } else if (text != "~") {
            entry.translations[code] = text;
        }
    }
    finish(number);
}

const std::string& Text(const std::string& key, const Language& language) {
    auto it = Table().find(key);
    if (it == Table().end()) {
        std::fprintf(stderr, "assetgen: the texts have no [%s]\n", key.c_str());
        std::exit(1);
    }
    auto translated = it->second.translations.find(language.code);
    return translated == it->second.translations.end() ? it->second.english : translated->second;
}

const std::vector<std::string>& TextKeys() {
    return Keys();
}

std::string VersionLine(const Language& language) {
    std::string line = Text("IDS_VERSION", language);
    const size_t at = line.find("%s");
    return at == std::string::npos ? line : line.replace(at, 2, PIGMENTIA_VERSION_TEXT);
}

std::string RightsLine(const Language& language) {
    std::string line = Text("IDS_RIGHTS", language);
    const size_t at = line.find("%s");
    return at == std::string::npos ? line : line.replace(at, 2, PIGMENTIA_COPYRIGHT_YEAR);
}

std::string AboutTitle(const Language& language) {
    return PIGMENTIA_PRODUCT_NAME ": " + Text("picture:book-name", language);
}

bool KeepsEnglish(const std::string& key, const Language& language) {
    return std::string(language.code) != "en" && !Table().at(key).translations.count(language.code);
}

std::string PictureFolder(const std::string& bmpDir, const Language& language,
                          std::initializer_list<const char*> keys) {
    if (&language == &Languages().front()) return bmpDir;
    for (const char* key : keys)
        if (!KeepsEnglish(key, language)) return bmpDir + "/" + language.code;
    return "";
}

std::string RcQuoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void WriteStringScript(const std::string& path, const std::string& what,
                       const std::function<StringEntries(const Language&)>& entries) {
    std::string script = "// Written by tools/assetgen from art/texts/texts.txt: " + what +
                         " in every language of the book.\n#pragma code_page(65001)\n";
    for (const Language& language : Languages()) {
        script += std::string("\nLANGUAGE ") + language.rcLanguage + "\nSTRINGTABLE\nBEGIN\n";
        for (const auto& [id, text] : entries(language))
            script += "    " + id + " " + RcQuoted(text) + "\n";
        script += "END\n";
    }
    script += std::string("\nLANGUAGE ") + Languages().front().rcLanguage + "\n";
    SaveText(script, path);
}

bool& Overflowed() {
    static bool overflowed = false;
    return overflowed;
}

bool Fits(double width, double room) {
    return width <= room + 1e-9;
}

void RequireFit(double width, double room, const std::string& word, const std::string& where) {
    if (Fits(width, room)) return;
    std::fprintf(stderr, "assetgen: \"%s\" is %.1f pixels wide; %s has room for %.1f\n",
                 word.c_str(), width, where.c_str(), room);
    Overflowed() = true;
}

bool EveryWordFits() {
    return !Overflowed();
}

void WriteStringTables(const std::string& path) {
    // The English table keeps the words the page tool prints and the edition's name.
    const Language& english = Languages().front();
    if (Text("IDS_NOTAPAGE", english) != PAGE_TEXT_NOT_A_PAGE ||
        Text("IDS_FILEMISSING", english) != PAGE_TEXT_FILE_MISSING ||
        AboutTitle(english) != PIGMENTIA_EDITION_TEXT ||
        RightsLine(english) != PIGMENTIA_COPYRIGHT_TEXT) {
        std::fprintf(stderr, "assetgen: the English texts differ from PageMessages.h or the "
                             "edition's name or rights\n");
        std::exit(1);
    }
    WriteStringScript(path, "the string table", [](const Language& language) {
        StringEntries entries;
        for (const std::string& key : Keys())
            if (key.rfind("IDS_", 0) == 0)
                entries.emplace_back(key, key == "IDS_VERSION"  ? VersionLine(language)
                                          : key == "IDS_RIGHTS" ? RightsLine(language)
                                                                : Text(key, language));
        entries.emplace_back("IDS_ABOUTTITLE", AboutTitle(language));
        return entries;
    });
}
