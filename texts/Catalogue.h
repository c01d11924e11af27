#pragma once

#include <span>
#include <string_view>

// The table of every text constant the program has: key and English default, module by
// module, each module in its own order. Tests check keys, defaults and translations
// against it.
namespace texts {

struct CatalogueEntry {
    std::string_view key;             // "Warentexte.Waren1"
    std::string_view englishDefault;  // "Opium"
};

std::span<const CatalogueEntry> catalogue();

}  // namespace texts
