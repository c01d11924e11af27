#pragma once

// Cheats: the texts of the cheats window and of the windows it opens (the character
// count, the word scramble). Five of them are the cheat codes, compared in the game
// language; two codes are also window titles.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Cheats(QUENDAL_TEXT) \
    QUENDAL_TEXT(Cheats, CheatIntroText, "Please enter your cheat:") \
    QUENDAL_TEXT(Cheats, CheatNotRecognized, "Cheat unknown.") \
    QUENDAL_TEXT(Cheats, CountCharsCommand, "SizeOfTypedLetters") \
    QUENDAL_TEXT(Cheats, CrewMastCommand, "Crew Mast") \
    QUENDAL_TEXT(Cheats, IronMuscleOnText, "IronMuscle On") \
    QUENDAL_TEXT(Cheats, IronMuscleOffText, "IronMuscle Off") \
    QUENDAL_TEXT(Cheats, ZufallswortTitel, "Lucky Glyph") \
    QUENDAL_TEXT(Cheats, EnterStringText, "Enter your string, please:") \
    QUENDAL_TEXT(Cheats, EnterStringAnswer, "Length of your String is ") \
    QUENDAL_TEXT(Cheats, ZufallswortText, "Enter the characters for the word:") \
    QUENDAL_TEXT(Cheats, ZufallsAntwort, "Do you agree with this word?: ") \
    QUENDAL_TEXT(Cheats, CheckBtnText, "Check")

// clang-format on

QUENDAL_TEXT_MODULE(Cheats)
