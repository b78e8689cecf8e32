#include "colouring/RandomSource.h"

#include <windows.h>

uint32_t SystemTickCount() {
    return GetTickCount();
}
