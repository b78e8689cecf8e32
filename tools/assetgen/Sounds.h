// The 38 wave sounds: 1..34 start a fill, 35 loops while it runs, 36 loops while the page is wiped,
// 37 starts the wipe and 38 answers the choice of a colour.
#pragma once
#include <string>

void WriteSounds(const std::string& waveDir);
