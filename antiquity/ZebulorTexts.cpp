/*
 * Builds every text that the antiquity game's windows show, by filling "#Name" placeholders in the
 * localized sentences with values taken from App. The four report sentences serve the play window,
 * the annual report and the message window alike. Labels that need several lines are assembled by
 * joining sentences with CR. The end summary compares grain and land with the starting constants
 * and states only the difference in each.
 */
#include "antiquity/ZebulorTexts.h"

#include "antiquity/ZebulorState.h"
#include "engine/App.h"
#include "platform/core/Saturating.h"
#include "texts/Jahresberichtsmodul.h"
#include "texts/Localization.h"
#include "texts/ZebulorAdviseKonstanten.h"
#include "texts/ZebulorBerichtsModul.h"
#include "texts/ZebulorButtonTexte.h"
#include "texts/ZebulorKonstanten.h"

namespace zebulor {

namespace {

using texts::fillPlaceholder;

// Puts the two texts on two lines of one label, with a single CR between them and none at the end.
std::string lines(const std::string& first, const std::string& second) {
    return first + kCR + second;
}

// The granary sentence holds "#ZebKornSpeicher"; the case-blind search still finds it.
std::string granaryLine(const App& app) {
    return fillPlaceholder(ZebulorBerichtsModul::ReportingScheffelText(), "#ZebKornspeicher",
                           app.ZebKornspeicher);
}

std::string citizensLine(const App& app) {
    return fillPlaceholder(ZebulorBerichtsModul::ReportingCitizensText(), "#ZebEinwohner",
                           app.ZebEinwohner);
}

std::string landLine(const App& app) {
    return fillPlaceholder(ZebulorBerichtsModul::ReportingOwningLandText(), "#ZebMorgenLandMenge",
                           app.ZebMorgenLandMenge);
}

std::string priceLine(const App& app) {
    return fillPlaceholder(ZebulorBerichtsModul::ReportingLandPreisText(), "#ZebMorgenLandPreis",
                           app.ZebMorgenLandPreis);
}

// For example, korn 31500 gives the grain-increased sentence filled with 1500 and then a CR. korn
// 28000 gives the grain-decreased sentence with 2000. korn 30000 gives an empty string, so the
// summary then starts with the land sentence.
std::string grainSentence(int64_t korn) {
    if (korn > kStartKorn)
        return fillPlaceholder(ZebulorBerichtsModul::EndsatzKornvorratvermehrtText(),
                               "#ZebKornspeicher", sat::sub(korn, kStartKorn)) +
               kCR;
    if (korn < kStartKorn)
        return fillPlaceholder(ZebulorBerichtsModul::EndsatzKornvorratvermindertText(),
                               "#ZebKornspeicher", sat::sub(kStartKorn, korn)) +
               kCR;
    return {};
}

// Unlike grainSentence, an unchanged holding still yields a sentence (the plain holding, filled
// with land), and none of the three cases appends a CR. For example, land 800 gives the land-sold
// sentence filled with 200.
std::string landSentence(int64_t land) {
    if (land > kStartLand)
        return fillPlaceholder(ZebulorBerichtsModul::EndSatzLanderworbenText(),
                               "#ZebMorgenLandMenge", sat::sub(land, kStartLand));
    if (land < kStartLand)
        return fillPlaceholder(ZebulorBerichtsModul::EndSatzLandverkauftText(),
                               "#ZebMorgenLandMenge", sat::sub(kStartLand, land));
    return fillPlaceholder(ZebulorBerichtsModul::LandbesitzText(), "#ZebMorgenLandMenge", land);
}

}  // namespace

std::array<std::string, 4> reportLines(const App& app) {
    return {granaryLine(app), citizensLine(app), landLine(app), priceLine(app)};
}

// Page 1 holds the year, the harvest, the rats and the granary, and any page number other than 1
// gives the second page. For example, a harvest of 3 on 1000 acres fills #Result with 3000.
std::array<std::string, 4> annualReportPage(const App& app, int64_t page) {
    if (page == 1) {
        return {
            lines(fillPlaceholder(Jahresberichtsmodul::BerichtsTitelText1(), "#ZebJahre",
                                  app.ZebJahre),
                  Jahresberichtsmodul::BerichtsTitelText2()),
            lines(fillPlaceholder(Jahresberichtsmodul::jbErnteText1(), "#ZebErnte", app.ZebErnte),
                  fillPlaceholder(Jahresberichtsmodul::jbErnteText2(), "#Result",
                                  sat::mul(app.ZebErnte, app.ZebMorgenLandMenge))),
            fillPlaceholder(Jahresberichtsmodul::jbRattenfrass(), "#ZebRatten", app.ZebRatten),
            granaryLine(app)};
    }
    // This is the second page: immigrants, then plague victims and the starved on one label, then
    // citizens, then land with price on one label.
    return {
        fillPlaceholder(Jahresberichtsmodul::jbZuwanderungText(), "#Zuagroaste", app.ZebZuagroaste),
        lines(fillPlaceholder(Jahresberichtsmodul::jbZuwanderung3Text(), "#ZebPestOpfer",
                              app.ZebPestOpfer),
              fillPlaceholder(Jahresberichtsmodul::jbZuwanderungVerhungertText(), "#ZebVerhungerte",
                              app.ZebVerhungerte)),
        citizensLine(app), lines(landLine(app), priceLine(app))};
}

// Codes 4, 0 and any code not listed fall to the default case, which returns the first bankruptcy
// sentence alone. Code 1 gives all three bankruptcy sentences on three lines.
std::string messageText(const App& app, int64_t code) {
    switch (code) {
        case 1:
            return lines(
                lines(ZebulorKonstanten::ZebBankrott1text(), ZebulorKonstanten::ZebBankrott2Text()),
                ZebulorKonstanten::ZebBankrott3Text());
        case 2:
            return lines(ZebulorKonstanten::Alterswarnung1Text(),
                         ZebulorKonstanten::Alterswarnung2Text());
        case 3:
            return fillPlaceholder(ZebulorKonstanten::Alterswarnung3Text(), "#ZebJahre",
                                   app.ZebJahre);
        case 5:  // not enough grain: the granary sentence names the stock
            return granaryLine(app);
        case 6:
            return landLine(app);
        case 7:
            return fillPlaceholder(ZebulorKonstanten::ZebulorNmbrOfCitizensText(), "#ZebEinwohner",
                                   app.ZebEinwohner);
        default:
            return ZebulorKonstanten::ZebBankrott1text();
    }
}

std::string endYearsText(const App& app) {
    return lines(fillPlaceholder(ZebulorBerichtsModul::EndsatzText(), "#ZebJahre", app.ZebJahre),
                 ZebulorBerichtsModul::Warstduguttext());
}

// The result is built in this order: the grain sentence with its own CR (empty when unchanged),
// the land sentence, CR, the immigrants sentence, CR, and the last sentence.
std::string endSummaryText(const App& app) {
    std::string text = grainSentence(app.ZebKornspeicher);
    text += landSentence(app.ZebMorgenLandMenge);
    text += kCR;
    text += fillPlaceholder(ZebulorBerichtsModul::EndZuagroasteText(), "#ZebZO", app.ZebZO);
    text += kCR;
    // The inner call fills #ZebHO, and the outer call then fills #ZebPO in that result.
    text += fillPlaceholder(
        fillPlaceholder(ZebulorBerichtsModul::EndLetzterSatzText(), "#ZebHO", app.ZebHO), "#ZebPO",
        app.ZebPO);
    return text;
}

std::string adviceText() {
    using namespace ZebulorAdviseKonstanten;
    const std::string advices[] = {AdviseText1(), AdviseText2(), AdviseText3(), AdviseText4(),
                                   AdviseText5(), AdviseText6(), AdviseText7(), AdviseText8()};
    std::string text = advices[0];
    // With the eight advices the text is: A1, CR, separator, CR, A2, and so on up to A8. That
    // gives seven separator lines, with none before the first advice or after the last.
    for (size_t i = 1; i < std::size(advices); ++i) text += kCR + AdviseText9() + kCR + advices[i];
    return text;
}

// Questions 1 to 3 are about acres of land and question 4 is about bushels of corn. Any other code
// keeps the generic title.
std::string dialogTitle(int64_t frage) {
    switch (frage) {
        case 1:
        case 2:
        case 3:
            return ZebulorButtonTexte::AcresLandText();
        case 4:
            return ZebulorButtonTexte::BushelsCornText();
        default:
            return "Zebulor Dialog";
    }
}

// Unlike dialogTitle, every code outside 1 to 3, including 4 and unknown codes, gets the share
// question.
std::string dialogQuestion(int64_t frage) {
    switch (frage) {
        case 1:
            return ZebulorKonstanten::HowManyAcresToBuy();
        case 2:
            return ZebulorKonstanten::HowManyAcresToSell();
        case 3:
            return ZebulorKonstanten::HowManyAcresToSow();
        default:
            return ZebulorKonstanten::HowManyBushelsToShare();
    }
}

}  // namespace zebulor
