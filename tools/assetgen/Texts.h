// The book's words in its languages, from art/texts/texts.txt: the program's string table and the
// words the generator draws into pictures.
#pragma once
#include <string>
#include <vector>

struct Language {
    const char* code;     // the table's: "de"
    const char* rcLanguage; // the resource script's LANGUAGE statement for its resources
};

// English first: its resources keep the first edition's language tag and are every other
// language's fallback.
const std::vector<Language>& Languages();

// Reads the table; exits with a message naming the line when it is incomplete or malformed.
void LoadTexts(const std::string& path);

// The text of `key` in the language, English where the table keeps the English words ("~").
const std::string& Text(const std::string& key, const Language& language);

// Every key of the table in its order, and whether the language keeps English words for it.
const std::vector<std::string>& TextKeys();
bool KeepsEnglish(const std::string& key, const Language& language);

// Writes strings.rc: the string table (the keys that start with IDS_) in every language, each
// block under its LANGUAGE statement.
void WriteStringTables(const std::string& path);
