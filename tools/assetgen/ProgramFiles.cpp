#include "ProgramFiles.h"

#include <vector>

#include "FileOut.h"
#include "base/ProgramNames.h"
#include "pages/BookPages.h"

void WriteProgramFiles(const std::string& outDir) {
    std::vector<std::string> programs = {PROGRAM_FILE_NAME, PARENTS_FILE_NAME, SONG_FILE_NAME};
    std::vector<std::string> pages(PageFileNames, PageFileNames + PAGE_COUNT);

    std::string list;
    for (const auto* names : {&programs, &pages})
        for (const std::string& name : *names)
            list += name + "\n";
    SaveText(list, outDir + "/program-files.txt");

    std::string nsh = "; The book's names, written by the asset generator from the program's own.\n"
                      "!define PROGRAM \"" +
                      std::string(PROGRAM_FILE_NAME) + "\"\n!define PARENTS_PROGRAM \"" +
                      PARENTS_FILE_NAME +
                      "\"\n; The mutex the book's instance guard holds while it runs.\n"
                      "!define INSTANCE_MUTEX \"" +
                      INSTANCE_NAME + "\"\n";
    const struct {
        const char* macro;
        const char* what;
        const std::vector<std::string>& names;
    } macros[] = {{"PROGRAM_FILES", "The programs and the song.", programs},
                  {"PAGE_FILES", "The page files.", pages}};
    for (const auto& m : macros) {
        nsh += std::string("; ") + m.what + "\n!macro " + m.macro + " DO\n";
        for (const std::string& name : m.names)
            nsh += "  ${DO} \"" + name + "\"\n";
        nsh += "!macroend\n";
    }
    SaveText(nsh, outDir + "/installer/Book.nsh");
}
