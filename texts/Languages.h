#pragma once

// Languages: menu, dialog and window texts that the shell and many windows share, and the
// game-language constant SpracheDesSpieles.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Languages(QUENDAL_TEXT) \
    QUENDAL_TEXT(Languages, Cancelbutton, "Cancel") \
    QUENDAL_TEXT(Languages, FileMenuName, "&File") \
    QUENDAL_TEXT(Languages, FileNew, "New Quendal") \
    QUENDAL_TEXT(Languages, FileOpen, "Open Game\u2026") \
    QUENDAL_TEXT(Languages, FileClose, "&Close") \
    QUENDAL_TEXT(Languages, FileQuit, "Quit") \
    QUENDAL_TEXT(Languages, FileSave, "Save...") \
    QUENDAL_TEXT(Languages, FileExportText, "Export Game as\u2026") \
    QUENDAL_TEXT(Languages, EditMenuName, "&Edit") \
    QUENDAL_TEXT(Languages, EditUndoText, "&Undo") \
    QUENDAL_TEXT(Languages, EditCutText, "&Cut") \
    QUENDAL_TEXT(Languages, EditCopyText, "&Copy") \
    QUENDAL_TEXT(Languages, EditPasteText, "&Paste") \
    QUENDAL_TEXT(Languages, EditDeleteText, "&Delete") \
    QUENDAL_TEXT(Languages, HelpQuendalText, "Hints about Quendal") \
    QUENDAL_TEXT(Languages, PrefsMoneyLender, "Enable Money Lender Bug") \
    QUENDAL_TEXT(Languages, EditPrefsText, "Preferences\u2026") \
    QUENDAL_TEXT(Languages, Ereignisfrage, "Comprador\u00B4s Question") \
    QUENDAL_TEXT(Languages, AboutTitel, "About Quendal") \
    QUENDAL_TEXT(Languages, SpracheDesSpieles, "english") \
    QUENDAL_TEXT(Languages, EreignisMsg, "Comprador's Message") \
    QUENDAL_TEXT(Languages, NewZebulorText, "New Zebulor") \
    QUENDAL_TEXT(Languages, EditMenuNameShort, "&Edit") \
    QUENDAL_TEXT(Languages, CantHandleiWorkFilesText, "Sorry, Quendal can't handle iWork files!") \
    QUENDAL_TEXT(Languages, HelpMenuText, "&Help") \
    QUENDAL_TEXT(Languages, HelpReadmeText, "Quendal Help") \
    QUENDAL_TEXT(Languages, FileimportText, "Import Game\u2026") \
    QUENDAL_TEXT(Languages, FileOpenShortText, "Load") \
    QUENDAL_TEXT(Languages, FileSaveShortText, "Save") \
    QUENDAL_TEXT(Languages, FileOpenTitleLoadText, "Load a saved game from the list below:") \
    QUENDAL_TEXT(Languages, FileOpenDescrLoadText, "Select the desired game state and click 'Load' button to continue the game.") \
    QUENDAL_TEXT(Languages, FileOpenTitleSaveText, "Save the current game to a slot below:") \
    QUENDAL_TEXT(Languages, FileOpenDescrSaveText, "Select a game slot and click the 'Save' button to save the game into.") \
    QUENDAL_TEXT(Languages, CantHandleAppFilesText, "Sorry, at this point you shouldn't select an OS X application file!") \
    QUENDAL_TEXT(Languages, EditSelectAllText, "Select All") \
    QUENDAL_TEXT(Languages, ViewMenuText, "&View") \
    QUENDAL_TEXT(Languages, ViewMenuShortText, "&View") \
    QUENDAL_TEXT(Languages, HasBeenMovedText, "Older Preferences files has been moved to the Trash. It is save to empty now.") \
    QUENDAL_TEXT(Languages, PrefsShowSplashScrText, "Show Splash Screen at startup") \
    QUENDAL_TEXT(Languages, WndwMenuTextShort, "Win.") \
    QUENDAL_TEXT(Languages, WndwMainText, "Main window") \
    QUENDAL_TEXT(Languages, WndwMenuText, "Window") \

// clang-format on

QUENDAL_TEXT_MODULE(Languages)
