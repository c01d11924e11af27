/*
 * Maps a game language to Qt's own qtbase translation and keeps at most one such translator
 * installed in the application. loadQtTranslations first removes whatever an earlier call
 * installed, then looks the name up in kQtLanguages, so a switch to English or an unknown language
 * leaves none installed. A failed load is reported on standard error once per file path.
 */
#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSet>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace shell {

namespace {

struct QtLanguage {
    std::string_view game;
    const char* code;
};

// The game's translation files by name, Qt's by language code.
constexpr QtLanguage kQtLanguages[] = {{"german", "de"}};

// Owns the installed translator: QCoreApplication only keeps a pointer to it, so the object must
// live here while installed.
std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's dialogs then speak English: worth a line for whoever wonders why, but only one.
void reportMissing(const QString& file) {
    // Paths already reported, so a missing file is printed once however often the language is
    // loaded again.
    static QSet<QString> reported;
    if (reported.contains(file)) return;
    reported.insert(file);
    std::fprintf(stderr, "quendal: Qt's translation %s could not be loaded\n",
                 QDir::toNativeSeparators(file).toLocal8Bit().constData());
}

}  // namespace

QString qtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString qtTranslationName(std::string_view gameLanguage) {
    for (const QtLanguage& language : kQtLanguages)
        if (language.game == gameLanguage)
            return QStringLiteral("qtbase_") + QLatin1String(language.code);
    return {};
}

bool loadQtTranslations(std::string_view gameLanguage, const QString& folder) {
    std::unique_ptr<QTranslator>& translator = installed();
    // Removed before the reset, so the application never keeps a pointer to a deleted translator.
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    const QString name = qtTranslationName(gameLanguage);
    if (name.isEmpty()) return false;
    auto loaded = std::make_unique<QTranslator>();
    // On either failure, loaded is destroyed at return and the slot stays empty.
    if (!loaded->load(name, folder) || !QCoreApplication::installTranslator(loaded.get())) {
        reportMissing(QDir(folder).filePath(name + QStringLiteral(".qm")));
        return false;
    }
    translator = std::move(loaded);
    return true;
}

}  // namespace shell
