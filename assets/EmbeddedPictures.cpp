#include "assets/EmbeddedPictures.h"

// QUENDAL_PICTURES_RCC is the bundle's path, given by the build.
// clang-format off
asm(".section .rodata\n"
    ".global quendal_pictures_rcc\n"
    ".type quendal_pictures_rcc, @object\n"
    ".balign 16\n"
    "quendal_pictures_rcc:\n"
    ".incbin \"" QUENDAL_PICTURES_RCC "\"\n"
    ".previous\n");
// clang-format on
