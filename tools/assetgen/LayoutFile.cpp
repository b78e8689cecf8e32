#include "LayoutFile.h"

#include "FileOut.h"
#include "controls/ControlLayout.h"
#include "pages/BookPages.h"
#include "pages/ScreenLayout.h"

void WriteLayoutFile(const std::string& path) {
    const struct {
        const char* name;
        int value;
    } values[] = {
        {"SCREEN_WIDTH", SCREEN_WIDTH},
        {"SCREEN_HEIGHT", SCREEN_HEIGHT},
        {"PAGE_LEFT", PAGE_RECT.left},
        {"PAGE_TOP", PAGE_RECT.top},
        {"PAGE_WIDTH", PAGE_WIDTH},
        {"PAGE_HEIGHT", PAGE_HEIGHT},
        {"TITLE_LEFT", TITLE_RECT.left},
        {"TITLE_TOP", TITLE_RECT.top},
        {"TITLE_WIDTH", TITLE_WIDTH},
        {"TITLE_HEIGHT", TITLE_HEIGHT},
        {"ENDING_WORDS_LEFT", ENDING_WORDS.x},
        {"ENDING_WORDS_WIDTH", ENDING_WORDS.width},
        {"ENDING_WORDS_TOP", ENDING_WORDS.top},
        {"ENDING_WORDS_BOTTOM", ENDING_WORDS.bottom},
    };
    std::string text;
    for (const auto& v : values)
        text += std::string(v.name) + " " + std::to_string(v.value) + "\n";
    // Each page's title strip, by page.
    for (int page = 0; page < PAGE_COUNT; ++page)
        text += "PAGE_TITLE_ROW_" + std::to_string(page) + " " +
                std::to_string(PageTitleRows[page]) + "\n";
    // Every button of the main window, by its control id, in the order the program makes them.
    for (const auto& [slots, n] :
         {std::pair{CommandButtons, COMMAND_SLOTS}, std::pair{GroupTabs, GROUP_COUNT},
          std::pair{Swatches, SWATCH_COUNT}})
        for (int i = 0; i < n; ++i) {
            const BUTTON_SLOT& b = slots[i];
            text += "BUTTON_" + std::to_string(b.nID) + " " + std::to_string(b.x) + " " +
                    std::to_string(b.y) + " " + std::to_string(b.nWidth) + " " +
                    std::to_string(b.nHeight) + "\n";
        }
    SaveText(text, path);
}
