// The page tool's commands: make a page from a picture, show a page as a picture, check a page as
// the program would load it, reset a page to its drawing, list a page's kept colourings and
// restore one. Every command that replaces a page holding colouring keeps it in Kept first. main()
// hands them the command line; the tests call them the same way.
#pragma once
#include <ostream>
#include <string>
#include <vector>

// args without the program name. Returns the exit status: 0 done (--help and --version too, on
// out), 1 refused (one line on err, nothing written), 2 a command line that names no command of the
// tool (the usage on err).
int RunPageTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
