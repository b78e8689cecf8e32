// The program's icon "HUEIcon" (16, 32 and 48 pixels) and the edit cursor "EditCursor", a paint
// brush whose hot spot is the tip of its bristles. The icon's three images are also written as
// icons/pigmentia-N.png, for the Linux menu entry.
#pragma once
#include <string>

void WriteIconAndCursor(const std::string& outDir);
