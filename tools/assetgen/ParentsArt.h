// The pictures of the parents' program: its wooden window with wells for the pages, the page
// titles, and its button faces in the book's style. Also parents-pages.rc, which names each page's
// title and embeds the book's own drawings, so the program can give a page its drawing back.
#pragma once
#include <string>

void WriteParentsArt(const std::string& outDir);
