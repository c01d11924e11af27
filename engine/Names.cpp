/*
 * Maps an index to a localized port, month or good name through fixed tables of cached-text
 * accessors. Each public function passes pick its table and the number its first entry stands for,
 * so months count from 1 while ports and goods count from 0. pick shifts the index, checks it
 * against the table size and calls the accessor.
 */
#include "engine/Names.h"

#include "platform/core/Failures.h"
#include "texts/Localization.h"
#include "texts/Monatsnamen.h"
#include "texts/Ortsnamentexte.h"
#include "texts/Warentexte.h"

namespace {

// Each name through its constant's cache.
using Text = const std::string& (*)();

template <std::size_t N>
const std::string& pick(const Text (&table)[N], int64_t first, int64_t i) {
    // Example: monthName(12) gives k = 11, the last of twelve entries. monthName(0) gives k = -1
    // and throws.
    const int64_t k = i - first;
    // N is cast to signed so that a negative k fails this test instead of wrapping to a huge
    // unsigned value.
    if (k < 0 || k >= static_cast<int64_t>(N))
        throw platform::OutOfBoundsException("name index " + std::to_string(i));
    // The reference comes straight from the accessor; pick stores no text of its own.
    return table[k]();
}

// Eight entries, so portName accepts 0 to 7.
constexpr Text kPorts[] = {
    texts::cached<Ortsnamentexte::Ortsname0>, texts::cached<Ortsnamentexte::Ortsname1>,
    texts::cached<Ortsnamentexte::Ortsname2>, texts::cached<Ortsnamentexte::Ortsname3>,
    texts::cached<Ortsnamentexte::Ortsname4>, texts::cached<Ortsnamentexte::Ortsname5>,
    texts::cached<Ortsnamentexte::Ortsname6>, texts::cached<Ortsnamentexte::Ortsname7>};
constexpr Text kMonths[] = {
    texts::cached<Monatsnamen::Monatsname1>,  texts::cached<Monatsnamen::Monatsname2>,
    texts::cached<Monatsnamen::Monatsname3>,  texts::cached<Monatsnamen::Monatsname4>,
    texts::cached<Monatsnamen::Monatsname5>,  texts::cached<Monatsnamen::Monatsname6>,
    texts::cached<Monatsnamen::Monatsname7>,  texts::cached<Monatsnamen::Monatsname8>,
    texts::cached<Monatsnamen::Monatsname9>,  texts::cached<Monatsnamen::Monatsname10>,
    texts::cached<Monatsnamen::Monatsname11>, texts::cached<Monatsnamen::Monatsname12>};
constexpr Text kShortMonths[] = {
    texts::cached<Monatsnamen::Monatsname1Short>,  texts::cached<Monatsnamen::Monatsname2Short>,
    texts::cached<Monatsnamen::Monatsname3Short>,  texts::cached<Monatsnamen::Monatsname4Short>,
    texts::cached<Monatsnamen::Monatsname5Short>,  texts::cached<Monatsnamen::Monatsname6Short>,
    texts::cached<Monatsnamen::Monatsname7Short>,  texts::cached<Monatsnamen::Monatsname8Short>,
    texts::cached<Monatsnamen::Monatsname9Short>,  texts::cached<Monatsnamen::Monatsname10Short>,
    texts::cached<Monatsnamen::Monatsname11Short>, texts::cached<Monatsnamen::Monatsname12Short>};
// Four goods, so goodName throws OutOfBoundsException for any index outside 0 to 3.
constexpr Text kGoods[] = {texts::cached<Warentexte::Waren1>, texts::cached<Warentexte::Waren2>,
                           texts::cached<Warentexte::Waren3>, texts::cached<Warentexte::Waren4>};

}  // namespace

const std::string& portName(int64_t port) {
    return pick(kPorts, 0, port);
}
const std::string& monthName(int64_t month) {
    return pick(kMonths, 1, month);
}
const std::string& shortMonthName(int64_t month) {
    return pick(kShortMonths, 1, month);
}
const std::string& goodName(int64_t good) {
    return pick(kGoods, 0, good);
}
