#pragma once

// ToolbDropdownTexts: templates of the main toolbar's buy and sell menus.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_ToolbDropdownTexts(QUENDAL_TEXT) \
    QUENDAL_TEXT(ToolbDropdownTexts, BuyText, "#Waren only\u2026") \
    QUENDAL_TEXT(ToolbDropdownTexts, BuyMoreText, "Multiple choice\u2026") \

// clang-format on

QUENDAL_TEXT_MODULE(ToolbDropdownTexts)
