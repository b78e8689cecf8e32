// The single-instance guard, one of the static objects (see StaticObjects_win.cpp).
#pragma once
#include "shell/InstanceGuard_win.h"

extern INSTANCE_GUARD InstanceGuard;
