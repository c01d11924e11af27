#pragma once

// quendaltexte: general game texts.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_quendaltexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(quendaltexte, WhatWillYouNameYourFirm, "Quendal, what will you name your firm?") \
    QUENDAL_TEXT(quendaltexte, StartWith, "Do you want to start\u2026") \
    QUENDAL_TEXT(quendaltexte, KanonenMehrzahlwort, "Cannons:") \
    QUENDAL_TEXT(quendaltexte, Schuldenwort, "In dept with Elder Morrek with:") \
    QUENDAL_TEXT(quendaltexte, PreiseTitel, "Present prices per unit at this location:") \
    QUENDAL_TEXT(quendaltexte, FirmaWort, "Firm:") \
    QUENDAL_TEXT(quendaltexte, Datumtext, "Date:") \
    QUENDAL_TEXT(quendaltexte, LocationText, "Current location:") \
    QUENDAL_TEXT(quendaltexte, Untertitel, "A game based on the Chinese trade of the 1800\u00B4s") \
    QUENDAL_TEXT(quendaltexte, FirmenBuchstaben, "(Up to 20 Characters)") \
    QUENDAL_TEXT(quendaltexte, Untertitel3, "Remade from the first edition of Quendal") \
    QUENDAL_TEXT(quendaltexte, NotValidFormatText, "This file has no valid format.") \
    QUENDAL_TEXT(quendaltexte, ChooseOptionText, "Quendal, please choose an option:") \
    QUENDAL_TEXT(quendaltexte, OptionConfirmText, "(You'll be asked to confirm your choice in the next step)") \
    QUENDAL_TEXT(quendaltexte, Frage4, "Do you really want to quit?") \
    QUENDAL_TEXT(quendaltexte, SaveGameKindText, "Quendal (MacOS) Savegame") \
    QUENDAL_TEXT(quendaltexte, NextText, "Next\u2026") \
    QUENDAL_TEXT(quendaltexte, GamePrefsText, "Game settings") \
    QUENDAL_TEXT(quendaltexte, FirmNamePrefsText, "Firm name") \
    QUENDAL_TEXT(quendaltexte, PrefsSavegameExtensionText, "If exporting a game, set suffix to:") \
    QUENDAL_TEXT(quendaltexte, PrefsSavegameExteSubText, "Select '.qdl' if you want to save the games compatible to 'Quendal for Windows' by Dunmere.") \
    QUENDAL_TEXT(quendaltexte, FiletypePrefsText, "Vintrellis 'Quendal' Preferences file") \
    QUENDAL_TEXT(quendaltexte, LocationShortText, "Loc:") \
    QUENDAL_TEXT(quendaltexte, PrefsWindowTitle, "Preferences (Quendal)") \
    QUENDAL_TEXT(quendaltexte, SavedGmsTitleText, "Saved games") \
    QUENDAL_TEXT(quendaltexte, KanonenEinzahlwort1, "Cannon") \
    QUENDAL_TEXT(quendaltexte, WriteFailedText, "The file \"#FileName\" could not be written. Nothing was saved; an older file of that name is unchanged.") \
    QUENDAL_TEXT(quendaltexte, AllFilesText, "All files") \
    QUENDAL_TEXT(quendaltexte, ReadFailedText, "The file \"#FileName\" could not be read. Nothing was loaded; the game is as it was.") \
    QUENDAL_TEXT(quendaltexte, NotValidFormatNamedText, "The file \"#FileName\" has no valid format.") \
    QUENDAL_TEXT(quendaltexte, FailureReasonText, "Reason: #Reason") \
    QUENDAL_TEXT(quendaltexte, NotAPlainFileText, "It is no plain file.")

// clang-format on

QUENDAL_TEXT_MODULE(quendaltexte)
