// pagetool: a parent's own pictures as pages of the book, and the book's pages as pictures to
// keep. See PageTool.h for the commands and the README for how to use them.
#include <iostream>

#include "PageTool.h"

int main(int argc, char** argv) {
    return RunPageTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
