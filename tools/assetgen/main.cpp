// assetgen OUTDIR: writes every picture, sound, page file and the song of the program into OUTDIR,
// from the hand-written sources in art/ and the drawing and synthesis code here, and last the
// list of what the program embeds (AssetList.h).
#include <cstdio>
#include <filesystem>
#include <string>
#include "AssetList.h"
#include "Canvas.h"
#include "Faces.h"
#include "Frame.h"
#include "Icons.h"
#include "Installer.h"
#include "LayoutFile.h"
#include "Pages.h"
#include "ParentsArt.h"
#include "ProgramFiles.h"
#include "ReleaseTexts.h"
#include "Screens.h"
#include "Song.h"
#include "Sounds.h"
#include "Texts.h"
#include "base/ProgramNames.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTDIR\n");
        return 2;
    }
    const std::string out = argv[1], art = ASSETGEN_ART_DIR, packaging = ASSETGEN_PACKAGING_DIR;
    for (const char* sub : {"bmp", "wav", "pages", "icons", "installer", "parents", "linux"})
        std::filesystem::create_directories(out + "/" + sub);

    LoadTexts(art + "/texts/texts.txt");
    for (const Language& language : Languages())
        if (&language != &Languages().front())
            for (const char* pictures : {"bmp", "parents"})
                std::filesystem::create_directories(out + "/" + pictures + "/" + language.code);
    Canvas frame(SCREEN_WIDTH, SCREEN_HEIGHT);
    DrawFrame(frame);
    WriteScreens(frame, art, out + "/bmp");
    WriteFaces(frame, out + "/bmp");
    WriteIconAndCursor(out);
    WriteInstallerPicture(art, out + "/installer/Wizard.bmp");
    WritePages(art, out + "/pages");
    WriteParentsArt(out);
    WriteSounds(out + "/wav");
    WriteSong(art + "/music/tinto2.score", out + "/" + SONG_FILE_NAME);
    WriteLayoutFile(out + "/screen-layout.txt");
    WriteStringTables(out + "/strings.rc");
    WriteInstallerTexts(out + "/installer/Texts.nsh");
    WriteProgramFiles(out);
    WriteReadme(packaging + "/README.txt", out + "/README.txt");
    WriteMenuEntry(packaging + "/pigmentia.desktop", out + "/linux/pigmentia.desktop");
    WriteAppStreamData(packaging + "/org.pigmentia.Pigmentia.metainfo.xml",
                       out + "/linux/org.pigmentia.Pigmentia.metainfo.xml");
    WriteAssetList(out);
    return EveryWordFits() ? 0 : 1;
}
