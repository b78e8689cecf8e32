// The book's words in its languages, from art/texts/texts.txt: the program's string table and the
// words the generator draws into pictures.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

struct Language {
    std::string code;         // the table's: "de"
    std::string rcLanguage;   // the resource script's LANGUAGE statement for its resources
    std::string nsisLanguage; // the installer's name for it, whose own words NSIS brings
};

// The table's [languages], once LoadTexts has read it. English first: its resources keep the
// first edition's language tag and are every other language's fallback.
const std::vector<Language>& Languages();

// Reads the table; exits with a message naming the line when it is incomplete or malformed.
void LoadTexts(const std::string& path);

// The text of `key` in the language, English where the table keeps the English words ("~").
const std::string& Text(const std::string& key, const Language& language);

// Every key of the table in its order, and whether the language keeps English words for it.
const std::vector<std::string>& TextKeys();
bool KeepsEnglish(const std::string& key, const Language& language);

// "Version 4.22" in the language, the rights ("Copyright (C) 2026 the Pigmentia developers"),
// and the about box's first line ("Pigmentia 2: The Dinosaur Book"): the product's name, a colon
// and the book's name.
std::string VersionLine(const Language& language);
std::string RightsLine(const Language& language);
std::string AboutTitle(const Language& language);

// Where the language's version of a picture with the words of `keys` goes: the picture folder
// itself for English, its subfolder named after the language (which AssetList tags with the
// language) where one of the words differs, "" where the language keeps all of them English and
// the English picture serves.
std::string PictureFolder(const std::string& bmpDir, const Language& language,
                          std::initializer_list<const char*> keys);

// Whether a word `width` pixels wide fits `room`: a word exactly as wide as its room fits, though
// cairo's measures carry a rounding error of some 1e-14 pixels.
bool Fits(double width, double room);

// Says so when a word drawn `width` pixels wide does not fit the `room` its place has, and the
// build then fails (EveryWordFits): no word of any language is drawn smaller than its place's
// font to make it fit.
void RequireFit(double width, double room, const std::string& word, const std::string& where);
bool EveryWordFits();

// A text as a string in a resource script: quotes doubled, nothing else needs escaping ("\n" is
// the script's own line break).
std::string RcQuoted(const std::string& text);

// Writes a resource script of string tables, one for each language under its LANGUAGE
// statement, with the language's entries: an id (a number, or a name the script knows) and its
// text. `what` names them in the script's first line.
using StringEntries = std::vector<std::pair<std::string, std::string>>;
void WriteStringScript(const std::string& path, const std::string& what,
                       const std::function<StringEntries(const Language&)>& entries);

// Writes strings.rc: the string table (the keys that start with IDS_, IDS_VERSION and IDS_RIGHTS
// with the version and the year filled in, and IDS_ABOUTTITLE) in every language, each block under
// its LANGUAGE statement.
void WriteStringTables(const std::string& path);
