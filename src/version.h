// The one place the program's version lives; the resource script and the about box both read it.
#pragma once

#define PIGMENTIA_VERSION_MAJOR 4
#define PIGMENTIA_VERSION_MINOR 22
#define PIGMENTIA_VERSION_RC 4, 22, 0, 0
#define PIGMENTIA_VERSION_TEXT "4.22"
#define PIGMENTIA_PRODUCT_NAME "Pigmentia 2"
#define PIGMENTIA_EDITION_TEXT "Pigmentia 2: The Dinosaur Book"
#define PIGMENTIA_COPYRIGHT_TEXT "Copyright (C) 2026 the Pigmentia developers"
