#pragma once

// ZebulorAdviseKonstanten: the servant's eight pieces of advice and the text of the
// line between them (AdviseText9, one blank).
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_ZebulorAdviseKonstanten(QUENDAL_TEXT) \
    QUENDAL_TEXT(ZebulorAdviseKonstanten, AdviseText1, "Want you to increase your realm, buy land.") \
    QUENDAL_TEXT(ZebulorAdviseKonstanten, AdviseText2, \
        "Keep in mind, your tribe needs corn to life and that it's decided to nourish and not given to you to satisfy your influence.") \
    QUENDAL_TEXT(ZebulorAdviseKonstanten, AdviseText3, \
        "If you want to sell land to get your tribe saturated, keep'n mind, your land isn't so big as God's kingdom and that you're selling soil from there should grow the corn of upcoming generations.") \
    QUENDAL_TEXT(ZebulorAdviseKonstanten, AdviseText4, \
        "Want you to harvest corn, you had to sow. That Gods blessing let thrive, what your subjects do plant.") \
    QUENDAL_TEXT(ZebulorAdviseKonstanten, AdviseText5, \
        "Keep'n mind, that ev'ry subject can cultivate four acre's of land for a year.") \
    QUENDAL_TEXT(ZebulorAdviseKonstanten, AdviseText6, \
        "Want you to be a good and righteous ruler, give corn to ev'ry of your subjects. They needs per head four and a half bushels to be healthy and lucky.") \
    QUENDAL_TEXT(ZebulorAdviseKonstanten, AdviseText7, \
        "Want you to augmenter the number of your subjects, give ev'ry citizen nine bushels. Your magnanimity would be reflected in the run on your empire.") \
    QUENDAL_TEXT(ZebulorAdviseKonstanten, AdviseText8, \
        "So I wish you for your time as ruler over the land the blessing of the Gods. May the reputation of your wisdom and righteousness  resounds to distant milleniums.") \
    QUENDAL_TEXT(ZebulorAdviseKonstanten, AdviseText9, " ")

// clang-format on

QUENDAL_TEXT_MODULE(ZebulorAdviseKonstanten)
