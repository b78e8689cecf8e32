#include "colouring/RandomSource.h"

#include <windows.h>
#include <mmsystem.h>

uint32_t MultimediaTime() {
    return timeGetTime();
}
