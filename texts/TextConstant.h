#pragma once

#include <string>
#include <string_view>

#include "texts/Localization.h"

// The scheme of the text modules.
//
// A module is one header, texts/<Module>.h, holding the list of its constants in module
// order, one line each:
//
//   #define QUENDAL_TEXTS_Warentexte(QUENDAL_TEXT) \  (every line of the list ends in a
//       QUENDAL_TEXT(Warentexte, Waren1, "Opium") \    backslash; an empty line ends
//       QUENDAL_TEXT(Warentexte, Waren2, "Silk") \     the list)
//
//   QUENDAL_TEXT_MODULE(Warentexte)
//
// which defines, in namespace Warentexte,
//
//   std::string Waren1(std::string_view language = {});
//
// returning the translation for the key "Warentexte.Waren1" in `language` (empty: the
// active language) or the English default. Each constant keeps what it found for the
// active language until the localization changes (texts::CachedText), so a constant added
// to a list is cached without further work.
//
// To add a constant, add a line to its module's list. To add a module, add its header
// and list it in texts/Catalogue.cpp (the table of all constants that tests check).
// Defaults are UTF-8; write characters beyond ASCII as \u escapes ("\u2026").

static_assert(sizeof("\u2026") == 4, "narrow string literals must be UTF-8");

#define QUENDAL_TEXT_FUNCTION(Module, Name, EnglishDefault)                      \
    inline std::string Name(std::string_view language = {}) {                    \
        static_assert(quendalTextModuleName == std::string_view(#Module),        \
                      "QUENDAL_TEXT line names another module than its list");   \
        if (!language.empty())                                                   \
            return ::texts::lookup(#Module "." #Name, EnglishDefault, language); \
        static thread_local ::texts::CachedText cached;                          \
        return ::texts::cachedLookup(cached, #Module "." #Name, EnglishDefault); \
    }

#define QUENDAL_TEXT_MODULE(Module)                                    \
    namespace Module {                                                 \
    inline constexpr std::string_view quendalTextModuleName = #Module; \
    QUENDAL_TEXTS_##Module(QUENDAL_TEXT_FUNCTION)                      \
    }
