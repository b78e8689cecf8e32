// Which fill-start sound comes next, and the random numbers behind the choice.
#pragma once
#include <cstdint>

struct SOUND_USED_TABLE {
    int32_t flags[35] = {};
};

class RANDOM_SOURCE {
  public:
    RANDOM_SOURCE() {}
};

extern SOUND_USED_TABLE bSoundUsed;
extern RANDOM_SOURCE RandomSource;
