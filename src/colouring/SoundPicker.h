// Which fill-start sound comes next: none comes twice before all have been heard.
#pragma once
#include "colouring/RandomSource.h"

#include <cstdint>

// Entry n is 1 once sound n has been picked since the last reset; entry 0 is not used.
struct SOUND_USED_TABLE {
    int32_t flags[35] = {};
};

extern SOUND_USED_TABLE bSoundUsed;
extern RANDOM_SOURCE RandomSource;

// The first unused number at or above a random one, wrapping from high to 1. When all are used,
// the table starts afresh with a number other than the random one this pick began with.
int PickNewSound(RANDOM_SOURCE& random, SOUND_USED_TABLE& used, int low, int high);
