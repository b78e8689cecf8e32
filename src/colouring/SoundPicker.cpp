#include "colouring/SoundPicker.h"

int PickNewSound(RANDOM_SOURCE& random, SOUND_USED_TABLE& used, int low, int high) {
    int n = random.Next(low, high);
    const int s = n;
    while (used.flags[n]) {
        n = n + 1 > high ? 1 : n + 1;
        if (n == s) {
            for (int32_t& flag : used.flags)
                flag = 0;
            do {
                n = random.Next(low, high);
            } while (n == s);
        }
    }
    used.flags[n] = 1;
    return n;
}
