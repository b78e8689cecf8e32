// The pictures of the parents' program: its wooden window with wells for the pages and labels
// for their titles, and its button faces in the book's style, in each language with its words.
// Also parents-pages.rc, which embeds the book's own drawings, so the program can give a page its
// drawing back, and parents-strings.rc, its words and the pages' titles in every language.
#pragma once
#include <string>

void WriteParentsArt(const std::string& outDir);
