// The words a family meets before the book opens, in every language of the book: the Windows
// installer's and uninstaller's, the zip's README.txt, and the Linux menu entry's and AppStream
// data's, from the text table (art/texts/texts.txt).
#pragma once
#include <string>

// Writes the installer's include file: NSIS's own words for each language of the book (English
// first, the installer's default) and a LangString per language for every text whose key starts
// with installer: or uninstaller: (named after the key: installer:start is $(installer_start)).
void WriteInstallerTexts(const std::string& path);

// Writes the menu entry `source` (packaging/pigmentia.desktop) to `path` with each of its Name,
// GenericName, Comment and Keywords followed by that text in the other languages (Name[de]=...)
// from the table's desktop: texts. Writes the AppStream data `source` (the metainfo file) with
// its summary and each paragraph of its description followed by their translations
// (xml:lang="de") from the table's appstream: texts. Either stops the generator when a text of
// the file is not in the table, so English words changed in one place only are found.
void WriteMenuEntry(const std::string& source, const std::string& path);
void WriteAppStreamData(const std::string& source, const std::string& path);

// Writes the zip's README.txt from `source` (packaging/README.txt: a title line, then headings
// underlined with "-" and paragraphs, between blank lines), in UTF-8 with a byte order mark:
// the title, a line naming the languages in their own words, the English as `source` has it,
// then each other language's part under its name underlined with "=", the table's readme:
// texts wrapped as the English is. The generator stops when a heading or paragraph of `source`
// is not in the table.
void WriteReadme(const std::string& source, const std::string& path);
