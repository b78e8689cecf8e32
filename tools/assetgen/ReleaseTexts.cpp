#include "ReleaseTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "FileOut.h"
#include "Texts.h"
#include "colouring/UndoHistory.h"
#include "pages/KeptPages.h"

namespace {

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "assetgen: %s\n", why.c_str());
    std::exit(1);
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail(path + " cannot be read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The parents' program's name, which its Start-menu shortcut carries.
const char PARENTS_SHORTCUT[] = "desktop:parents";

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// The key of the table's text whose English is `english`, among the keys that start with
// `prefix`; the generator stops when there is none.
const std::string& KeyOf(const std::string& prefix, const std::string& english,
                         const std::string& file) {
    for (const std::string& key : TextKeys())
        if (StartsWith(key, prefix) && Text(key, Languages().front()) == english) return key;
    Fail(file + ": \"" + english + "\" is not among the " + prefix +
         " texts of art/texts/texts.txt");
}

// The table's "\n" as the installer's line break, "%s" as the install folder, and NSIS's
// escapes for what else a string may hold.
std::string NsisString(const std::string& text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\\n") == 0) {
            out += "$\\r$\\n";
            ++i;
        } else if (text.compare(i, 2, "%s") == 0) {
            out += "$INSTDIR";
            ++i;
        } else if (text[i] == '$') {
            out += "$$";
        } else if (text[i] == '"') {
            out += "$\\\"";
        } else {
            out += text[i];
        }
    }
    return out + "\"";
}

std::string XmlText(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

// The words of a paragraph spread over lines, with single spaces between them.
std::string OneLine(const std::string& text) {
    std::istringstream words(text);
    std::string out, word;
    while (words >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

// The number of characters (not bytes) of UTF-8 text.
size_t Width(const std::string& text) {
    size_t width = 0;
    for (unsigned char c : text)
        width += (c & 0xC0) != 0x80;
    return width;
}

// The text in lines of at most `width` characters, broken between words; French punctuation
// after a space (" :", " ?") stays with the word before it.
std::string Wrapped(const std::string& text, size_t width) {
    std::istringstream words(text);
    std::string out, line, word;
    while (words >> word) {
        const bool punctuation =
            word.size() == 1 && std::string(":;?!").find(word) != std::string::npos;
        if (!line.empty() && !punctuation && Width(line) + 1 + Width(word) > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line + "\n";
}

// The numbers a README text tells, for its "%d"s in order: taken from the program's own constants.
std::vector<int> NumbersOf(const std::string& key) {
    if (key == "readme:taking-back-how") return {int(UNDO_HISTORY::MAX_STEPS), KEPT_PER_PAGE};
    return {};
}

// The text with its "%d"s filled in from `numbers`, in order; the generator stops when the two
// do not agree.
std::string Filled(const std::string& text, const std::vector<int>& numbers,
                   const std::string& what) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "%d") != 0) {
            out += text[i];
            continue;
        }
        if (next == numbers.size()) Fail(what + " has more \"%d\"s than numbers to fill in");
        out += std::to_string(numbers[next++]);
        ++i;
    }
    if (next != numbers.size()) Fail(what + " has fewer \"%d\"s than numbers to fill in");
    return out;
}

std::string Underlined(const std::string& text, char mark) {
    return text + "\n" + std::string(Width(text), mark) + "\n";
}

} // namespace

void WriteInstallerTexts(const std::string& path) {
    std::string script = "; Written by tools/assetgen from art/texts/texts.txt: the installer's "
                         "words in every language of the book.\n";
    for (const Language& language : Languages())
        script += std::string("!insertmacro MUI_LANGUAGE \"") + language.nsisLanguage + "\"\n";
    // The installer's own words, and the name of the parents' program's shortcut.
    for (const std::string& key : TextKeys()) {
        if (!StartsWith(key, "installer:") && !StartsWith(key, "uninstaller:") &&
            key != PARENTS_SHORTCUT)
            continue;
        std::string name = key;
        for (char& c : name)
            if (c == ':' || c == '-') c = '_';
        for (const Language& language : Languages())
            script += "LangString " + name + " ${LANG_" + language.nsisLanguage + "} " +
                      NsisString(Text(key, language)) + "\n";
    }
    // The shortcut is named in the language it was installed in: an upgrade in another language,
    // and the uninstaller, remove it under each of its names.
    script += "!macro PARENTS_SHORTCUT_NAMES DO\n";
    std::vector<std::string> names;
    for (const Language& language : Languages())
        if (std::find(names.begin(), names.end(), Text(PARENTS_SHORTCUT, language)) == names.end())
            names.push_back(Text(PARENTS_SHORTCUT, language));
    for (const std::string& name : names)
        script += "  ${DO} " + NsisString(name) + "\n";
    script += "!macroend\n";
    SaveText(script, path);
}

void WriteMenuEntry(const std::string& source, const std::string& path) {
    std::string entry;
    for (const std::string& line : ReadLines(source)) {
        entry += line + "\n";
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = line.substr(0, equals);
        if (name != "Name" && name != "GenericName" && name != "Comment" && name != "Keywords")
            continue;
        const std::string& key = KeyOf("desktop:", line.substr(equals + 1), source);
        for (const Language& language : Languages())
            if (&language != &Languages().front() && !KeepsEnglish(key, language))
                entry += name + "[" + language.code + "]=" + Text(key, language) + "\n";
    }
    SaveText(entry, path);
}

void WriteAppStreamData(const std::string& source, const std::string& path) {
    const std::vector<std::string> lines = ReadLines(source);
    std::string data;
    // Each translation follows the English element it translates, indented as it is.
    auto translations = [&](const std::string& indent, const std::string& element,
                            const std::string& english) {
        const std::string& key = KeyOf("appstream:", english, source);
        for (const Language& language : Languages())
            if (&language != &Languages().front() && !KeepsEnglish(key, language))
                data += indent + "<" + element + " xml:lang=\"" + language.code + "\">" +
                        XmlText(Text(key, language)) + "</" + element + ">\n";
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string indent = line.substr(0, line.find_first_not_of(' '));
        const std::string content = line.substr(indent.size());
        if (StartsWith(content, "<summary>")) {
            data += line + "\n";
            const size_t end = content.find("</summary>");
            translations(indent, "summary", content.substr(9, end - 9));
        } else if (content == "<p>") {
            data += line + "\n";
            std::string paragraph;
            while (++i < lines.size() && OneLine(lines[i]) != "</p>") {
                data += lines[i] + "\n";
                paragraph += lines[i] + " ";
            }
            if (i == lines.size()) Fail(source + ": a paragraph has no end");
            data += lines[i] + "\n";
            translations(indent, "p", OneLine(paragraph));
        } else {
            data += line + "\n";
        }
    }
    SaveText(data, path);
}

void WriteReadme(const std::string& source, const std::string& path) {
    const std::vector<std::string> lines = ReadLines(source);
    if (lines.size() < 2 || !lines[1].empty()) Fail(source + ": no title line");
    // The English text as it is, its numbers filled in, and each heading's or paragraph's key, in
    // their order.
    std::string english;
    size_t width = 0;
    std::vector<std::pair<std::string, bool>> blocks; // key, whether a heading
    for (size_t i = 2; i < lines.size(); ++i) {
        english += lines[i] + "\n";
        width = std::max(width, Width(lines[i]));
        if (lines[i].empty()) continue;
        const bool heading = i + 1 < lines.size() && !lines[i + 1].empty() &&
                             lines[i + 1].find_first_not_of('-') == std::string::npos;
        std::string text = lines[i];
        if (heading) {
            english += lines[++i] + "\n";
        } else {
            while (i + 1 < lines.size() && !lines[i + 1].empty()) {
                text += " " + lines[++i];
                english += lines[i] + "\n";
            }
        }
        blocks.emplace_back(KeyOf("readme:", OneLine(text), source), heading);
    }
    std::vector<int> numbers;
    for (const auto& block : blocks)
        for (int number : NumbersOf(block.first))
            numbers.push_back(number);
    english = Filled(english, numbers, source);
    std::string readme = "\xEF\xBB\xBF" + lines[0] + "\n\n";
    for (const Language& language : Languages())
        readme += std::string(&language == &Languages().front() ? "" : " | ") +
                  Text("readme:language", language);
    readme += "\n\n" + english;
    for (const Language& language : Languages()) {
        if (&language == &Languages().front()) continue;
        readme += "\n\n" + Underlined(Text("readme:language", language), '=');
        bool underHeading = false;
        for (const auto& [key, heading] : blocks) {
            const std::string text = Filled(Text(key, language), NumbersOf(key), key);
            readme += (underHeading ? "" : "\n") +
                      (heading ? Underlined(text, '-') : Wrapped(text, width));
            underHeading = heading;
        }
    }
    SaveText(readme, path);
}
