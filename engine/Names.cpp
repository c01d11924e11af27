#include "engine/Names.h"

#include "platform/core/Failures.h"
#include "texts/Monatsnamen.h"
#include "texts/Ortsnamentexte.h"
#include "texts/Warentexte.h"

namespace {

using Text = std::string (*)(std::string_view);

template <std::size_t N>
std::string pick(const Text (&table)[N], int64_t first, int64_t i) {
    const int64_t k = i - first;
    if (k < 0 || k >= static_cast<int64_t>(N))
        throw platform::OutOfBoundsException("name index " + std::to_string(i));
    return table[k]({});
}

constexpr Text kPorts[] = {Ortsnamentexte::Ortsname0, Ortsnamentexte::Ortsname1,
                           Ortsnamentexte::Ortsname2, Ortsnamentexte::Ortsname3,
                           Ortsnamentexte::Ortsname4, Ortsnamentexte::Ortsname5,
                           Ortsnamentexte::Ortsname6, Ortsnamentexte::Ortsname7};
constexpr Text kMonths[] = {
    Monatsnamen::Monatsname1,  Monatsnamen::Monatsname2,  Monatsnamen::Monatsname3,
    Monatsnamen::Monatsname4,  Monatsnamen::Monatsname5,  Monatsnamen::Monatsname6,
    Monatsnamen::Monatsname7,  Monatsnamen::Monatsname8,  Monatsnamen::Monatsname9,
    Monatsnamen::Monatsname10, Monatsnamen::Monatsname11, Monatsnamen::Monatsname12};
constexpr Text kShortMonths[] = {
    Monatsnamen::Monatsname1Short,  Monatsnamen::Monatsname2Short,  Monatsnamen::Monatsname3Short,
    Monatsnamen::Monatsname4Short,  Monatsnamen::Monatsname5Short,  Monatsnamen::Monatsname6Short,
    Monatsnamen::Monatsname7Short,  Monatsnamen::Monatsname8Short,  Monatsnamen::Monatsname9Short,
    Monatsnamen::Monatsname10Short, Monatsnamen::Monatsname11Short, Monatsnamen::Monatsname12Short};
constexpr Text kGoods[] = {Warentexte::Waren1, Warentexte::Waren2, Warentexte::Waren3,
                           Warentexte::Waren4};

}  // namespace

std::string portName(int64_t port) {
    return pick(kPorts, 0, port);
}
std::string monthName(int64_t month) {
    return pick(kMonths, 1, month);
}
std::string shortMonthName(int64_t month) {
    return pick(kShortMonths, 1, month);
}
std::string goodName(int64_t good) {
    return pick(kGoods, 0, good);
}
