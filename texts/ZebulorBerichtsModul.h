#pragma once

// ZebulorBerichtsModul: the servant's report on the town (play window, annual report,
// message window) and the sentences of the end summary. EndSatzLandverkauftText is the
// land sentence for a holding that ended below its starting size.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_ZebulorBerichtsModul(QUENDAL_TEXT) \
    QUENDAL_TEXT(ZebulorBerichtsModul, ReportingTitel, "I'm reporting:") \
    QUENDAL_TEXT(ZebulorBerichtsModul, ReportingScheffelText, \
        "There are currently #ZebKornSpeicher bushels of corn in the granaries.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, ReportingCitizensText, "The town has #ZebEinwohner citizens now.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, ReportingLandPreisText, \
        "One acre of land costs #ZebMorgenLandPreis bushels of corn.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, ReportingOwningLandText, "You're owning #ZebMorgenLandMenge acre's of land.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, EndsatzText, "Your lordship goes over #ZebJahre years.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, AndQuitText, "...and pass.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, EndsatzKornvorratvermehrtText, \
        "You increased the corn stock of your town by #ZebKornspeicher bushels of corn.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, EndsatzKornvorratvermindertText, \
        "You reduced the corn stock of your town by #ZebKornspeicher bushels of corn.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, EndSatzLanderworbenText, "You bought #ZebMorgenLandMenge acre's of land.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, LandbesitzText, "You owned #ZebMorgenLandMenge acre's of land.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, EndZuagroasteText, " #ZebZO peoples decide to move to your town.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, EndLetzterSatzText, " #ZebHO mens starved and  #ZebPO died by pestilence.") \
    QUENDAL_TEXT(ZebulorBerichtsModul, Warstduguttext, "Let's see if you was a good master...") \
    QUENDAL_TEXT(ZebulorBerichtsModul, EndSatzLandverkauftText, "You sold #ZebMorgenLandMenge acre's of land.")

// clang-format on

QUENDAL_TEXT_MODULE(ZebulorBerichtsModul)
