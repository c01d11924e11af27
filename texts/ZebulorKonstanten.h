#pragma once

// ZebulorKonstanten: the texts that several windows of the antiquity game share: the
// start window's title lines and advice question, the one button caption of five
// windows, the four questions of the land-and-grain dialog and its refusal, the
// servant's warnings and the abdication question.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_ZebulorKonstanten(QUENDAL_TEXT) \
    QUENDAL_TEXT(ZebulorKonstanten, ZebulorTitelText, "A management game from the antiquity.") \
    QUENDAL_TEXT(ZebulorKonstanten, AdviseText, "Do you wish to be advised?") \
    QUENDAL_TEXT(ZebulorKonstanten, AdviseTitel, "Advising") \
    QUENDAL_TEXT(ZebulorKonstanten, PunchYourServantText, "Punch your servant now.") \
    QUENDAL_TEXT(ZebulorKonstanten, HowManyAcresToBuy, "How many acre's of land want you to buy?") \
    QUENDAL_TEXT(ZebulorKonstanten, UnbekannteHieroglyphe, "Unknown to me is, O Master, this hieroglyph.") \
    QUENDAL_TEXT(ZebulorKonstanten, ZebulorNmbrOfCitizensText, \
        "Keep in mind again, O master, you have only #ZebEinwohner subjects.") \
    QUENDAL_TEXT(ZebulorKonstanten, HowManyAcresToSell, "How many acre's of land want you to sell?") \
    QUENDAL_TEXT(ZebulorKonstanten, HowManyAcresToSow, "How many acre's of land want you let to sow?") \
    QUENDAL_TEXT(ZebulorKonstanten, HowManyBushelsToShare, \
        "How many bushels of corn do you want to share with the hungry subjects?") \
    QUENDAL_TEXT(ZebulorKonstanten, ZebBankrott1text, "You've managed it!") \
    QUENDAL_TEXT(ZebulorKonstanten, ZebBankrott2Text, "Your tribe has been exterminated completely!") \
    QUENDAL_TEXT(ZebulorKonstanten, ZebBankrott3Text, "That is your end.") \
    QUENDAL_TEXT(ZebulorKonstanten, Alterswarnung1Text, \
        "I've to warn you now, o Master: You'll not linger forever on this world like our gods can do.") \
    QUENDAL_TEXT(ZebulorKonstanten, Alterswarnung2Text, "Expect your dead every year from now on!!!") \
    QUENDAL_TEXT(ZebulorKonstanten, Alterswarnung3Text, \
        "Your fate occured in the year #ZebJahre of your lordship!") \
    QUENDAL_TEXT(ZebulorKonstanten, ctext, "Set down by the scribes of Quendal for idle hours at sea.") \
    QUENDAL_TEXT(ZebulorKonstanten, ContText, "Continue\u2026") \
    QUENDAL_TEXT(ZebulorKonstanten, AbdankenText, \
        "I'm asking you now, Oh Nefrak, are you tired to command over the subjects that are living in your town or do you want to continue?")

// clang-format on

QUENDAL_TEXT_MODULE(ZebulorKonstanten)
