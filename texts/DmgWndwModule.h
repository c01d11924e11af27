#pragma once

// DmgWndwModule: the notice shown when the program runs from its disk image.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_DmgWndwModule(QUENDAL_TEXT) \
    QUENDAL_TEXT(DmgWndwModule, DmgWndwTitleText, "Started from DMG image file") \
    QUENDAL_TEXT(DmgWndwModule, DmgWndwDescrText, "Currently, This program was started from DMG image file. If you want to use it regularly, please consider to copy it into your Applications folder.") \
    QUENDAL_TEXT(DmgWndwModule, DmgWhileRunningText, "While running from Disk image file:") \
    QUENDAL_TEXT(DmgWndwModule, DmgWndwChbText, "Don't save files to disk") \
    QUENDAL_TEXT(DmgWndwModule, DmgWndwChbSubtext, "Saving preferences and using the internal games browser will be disabled when this option is checked.")

// clang-format on

QUENDAL_TEXT_MODULE(DmgWndwModule)
