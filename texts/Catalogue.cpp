/*
 * Builds the text catalogue as one constant array at compile time. Each text module header defines
 * a list macro with one line per constant, and expanding every list with QUENDAL_CATALOGUE_ENTRY
 * turns each line into a CatalogueEntry. The order of the array is the order in which the lists
 * are expanded in kCatalogue, not the order of the includes, and within a module it is the
 * module's own order. catalogue() hands out a view of the whole static array.
 */
#include "texts/Catalogue.h"

// Every text module. To add a module, include its header here and add its list to
// kCatalogue below.
#include "texts/Cheats.h"
#include "texts/DmgWndwModule.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/ElderMorrekTexte.h"
#include "texts/Endtexte.h"
#include "texts/GeldTexte.h"
#include "texts/Hilfetexte.h"
#include "texts/Jahresberichtsmodul.h"
#include "texts/Languages.h"
#include "texts/Monatsnamen.h"
#include "texts/Ortsnamentexte.h"
#include "texts/Piratentexte.h"
#include "texts/Reisetexte.h"
#include "texts/SarokinTexte.h"
#include "texts/Schiffsreparaturtexte.h"
#include "texts/Schiffstexte.h"
#include "texts/Schiffszustandstexte.h"
#include "texts/ToolbDropdownTexts.h"
#include "texts/Warentexte.h"
#include "texts/ZebulorAdviseKonstanten.h"
#include "texts/ZebulorBerichtsModul.h"
#include "texts/ZebulorButtonTexte.h"
#include "texts/ZebulorKonstanten.h"
#include "texts/ZuHoheSchuldenTexte.h"
#include "texts/quendaltexte.h"

namespace texts {

namespace {

// Stringizes module and constant name and joins them with a dot through adjacent-literal
// concatenation, so QUENDAL_TEXT(Cheats, CheatIntroText, ...) becomes the key
// "Cheats.CheatIntroText". The trailing comma lets the module lists follow each other with no
// separators, and the #undef keeps the macro out of the rest of the file.
#define QUENDAL_CATALOGUE_ENTRY(Module, Name, EnglishDefault) \
    CatalogueEntry{#Module "." #Name, EnglishDefault},

// clang-format off
constexpr CatalogueEntry kCatalogue[] = {
    QUENDAL_TEXTS_Languages(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_CommandswindowBefehle(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Schiffsreparaturtexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Schiffstexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Schiffszustandstexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Reisetexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Endtexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Warentexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_ToolbDropdownTexts(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Monatsnamen(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Ortsnamentexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_GeldTexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_quendaltexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Piratentexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_ZuHoheSchuldenTexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_SarokinTexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_ElderMorrekTexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Hilfetexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_ZebulorKonstanten(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_ZebulorBerichtsModul(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_ZebulorAdviseKonstanten(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_ZebulorButtonTexte(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Jahresberichtsmodul(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_Cheats(QUENDAL_CATALOGUE_ENTRY)
    QUENDAL_TEXTS_DmgWndwModule(QUENDAL_CATALOGUE_ENTRY)
};
// clang-format on

#undef QUENDAL_CATALOGUE_ENTRY

}  // namespace

// The span covers the whole static array, so it stays valid for the life of the program; its
// length is the sum of the constants of every expanded module.
std::span<const CatalogueEntry> catalogue() {
    return kCatalogue;
}

}  // namespace texts
