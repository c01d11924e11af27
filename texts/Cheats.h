#pragma once

// Cheats: the texts of the cheats window and of the windows it opens. So far the
// word-scramble window's: its title (also the code that opens it), prompt, answer lead
// and Check caption.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Cheats(QUENDAL_TEXT) \
    QUENDAL_TEXT(Cheats, ZufallswortTitel, "Lucky Glyph") \
    QUENDAL_TEXT(Cheats, ZufallswortText, "Enter the characters for the word:") \
    QUENDAL_TEXT(Cheats, ZufallsAntwort, "Do you agree with this word?: ") \
    QUENDAL_TEXT(Cheats, CheckBtnText, "Check")

// clang-format on

QUENDAL_TEXT_MODULE(Cheats)
