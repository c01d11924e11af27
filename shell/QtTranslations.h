#pragma once

#include <string_view>

#include <QString>

// Qt's own texts (the file dialogs, the standard buttons, the context menus of text
// fields) in the game's language, from the translations the desktop installs with Qt.
namespace shell {

// The name of Qt's translation for a game language ("german" gives "qtbase_de"); empty
// for English, Qt's own language, and for a language this table does not know.
QString qtTranslationName(std::string_view gameLanguage);

// Where Qt's translations lie: the folder the desktop installed Qt's own into.
QString qtTranslationsFolder();

// Installs Qt's translation for the game language from the folder, replacing the one an
// earlier call installed; English installs none. False when none is installed; a
// translation that fails to load is named on standard error, once per file.
bool loadQtTranslations(std::string_view gameLanguage,
                        const QString& folder = qtTranslationsFolder());

}  // namespace shell
