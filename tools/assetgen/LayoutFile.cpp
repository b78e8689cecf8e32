#include "LayoutFile.h"

#include "FileOut.h"
#include "pages/ScreenLayout.h"

void WriteLayoutFile(const std::string& path) {
    const struct {
        const char* name;
        int value;
    } values[] = {
        {"SCREEN_WIDTH", SCREEN_WIDTH},  {"SCREEN_HEIGHT", SCREEN_HEIGHT},
        {"PAGE_LEFT", PAGE_RECT.left},   {"PAGE_TOP", PAGE_RECT.top},
        {"PAGE_WIDTH", PAGE_WIDTH},      {"PAGE_HEIGHT", PAGE_HEIGHT},
        {"TITLE_LEFT", TITLE_RECT.left}, {"TITLE_TOP", TITLE_RECT.top},
        {"TITLE_WIDTH", TITLE_WIDTH},    {"TITLE_HEIGHT", TITLE_HEIGHT},
    };
    ByteWriter text;
    for (const auto& v : values) {
        const std::string line = std::string(v.name) + " " + std::to_string(v.value) + "\n";
        text.bytes(line.data(), line.size());
    }
    text.save(path);
}
