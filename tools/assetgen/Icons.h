// The program's icon "HUEIcon" (16, 32 and 48 pixels) and the edit cursor "EditCursor", a paint
// brush whose hot spot is the tip of its bristles. For the Linux menu entry the icon is also
// written as icons/pigmentia-N.png, 16 to 256 pixels, and as the drawing icons/pigmentia.svg.
#pragma once
#include <string>

void WriteIconAndCursor(const std::string& outDir);
