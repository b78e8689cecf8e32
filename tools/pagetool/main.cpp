// pagetool: a parent's own pictures as pages of the book, and the book's pages as pictures to
// keep. See PageTool.h for the commands and the README for how to use them.
#include <exception>
#include <iostream>

#include "PageTool.h"

int main(int argc, char** argv) {
    // What the tool cannot do is said in one line, never by an exception that ends the program
    // (no memory, a name the system cannot hold).
    try {
        return RunPageTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const std::exception& failure) {
        std::cerr << "pagetool: " << failure.what() << "\n";
        return 1;
    }
}
