#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace shell {

namespace {

struct QtLanguage {
    std::string_view game;
    const char* code;
};

// The game's translation files by name, Qt's by language code.
constexpr QtLanguage kQtLanguages[] = {{"german", "de"}};

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

QString qtTranslationName(std::string_view gameLanguage) {
    for (const QtLanguage& language : kQtLanguages)
        if (language.game == gameLanguage)
            return QStringLiteral("qtbase_") + QLatin1String(language.code);
    return {};
}

bool loadQtTranslations(std::string_view gameLanguage) {
    std::unique_ptr<QTranslator>& translator = installed();
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    const QString name = qtTranslationName(gameLanguage);
    if (name.isEmpty()) return false;
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    if (!QCoreApplication::installTranslator(loaded.get())) return false;
    translator = std::move(loaded);
    return true;
}

}  // namespace shell
