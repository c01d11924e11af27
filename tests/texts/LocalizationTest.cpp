// texts::lookup, the translation folders and the choice of the active language.

#include <gtest/gtest.h>

#include "platform/core/Folders.h"

#include <filesystem>
#include <string>

#include "TextsTestSupport.h"
#include "texts/Languages.h"
#include "texts/Monatsnamen.h"
#include "texts/Reisetexte.h"
#include "texts/Warentexte.h"

namespace {

class Localization : public texts_test::LocalizationTest {};

std::string programTranslations() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "translations")
        .string();
}

// An unknown key returns the fallback that was passed in. An explicit "german" reads the program's
// German file even though English is active.
TEST_F(Localization, EnglishIsTheBuiltInDefault) {
    EXPECT_EQ(texts::activeLanguage(), "english");
    EXPECT_EQ(Warentexte::Waren1(), "Opium");
    EXPECT_EQ(texts::lookup("Nowhere.Nothing", "fallback", ""), "fallback");
    EXPECT_EQ(texts::lookup("Warentexte.Waren2", "Silk", "german"), "Seide");
}

TEST_F(Localization, AFileInAnAddedFolderOverridesAKey) {
    // Without the fixture's cleanup, the file name "testish.txt" alone makes "testish" a usable
    // language.
    texts_test::writeFile(tempPath("extra"), "testish.txt", "Warentexte.Waren1=Mohn\n");
    texts::addTranslationFolder(tempPath("extra").toStdString());
    EXPECT_EQ(Warentexte::Waren1("testish"), "Mohn");
    // Translations apply key by key: a key absent from the file falls back to its English default.
    EXPECT_EQ(Warentexte::Waren2("testish"), "Silk");  // no translation: the default
    EXPECT_EQ(Warentexte::Waren1(), "Opium");          // the active language is english
    texts::setActiveLanguage("testish");
    EXPECT_EQ(Warentexte::Waren1(), "Mohn");
}

TEST_F(Localization, AnAddedFolderWinsOverTheProgramFolder) {
    texts_test::writeFile(tempPath("extra"), "german.txt", "Monatsnamen.Monatsname1=Jänner\n");
    texts::addTranslationFolder(tempPath("extra").toStdString());
    EXPECT_EQ(Monatsnamen::Monatsname1("german"), "Jänner");
    // Folders merge key by key, so the added folder replaces only Monatsname1 and the program's
    // german.txt still supplies the rest.
    EXPECT_EQ(Monatsnamen::Monatsname2("german"), "Februar");  // from the program's file
}

TEST_F(Localization, CarriageReturnsAreDecoded) {
    // The C++ literal writes a backslash and an 'r' into the file, and the lookup decodes them to
    // a carriage return.
    texts_test::writeFile(tempPath("extra"), "testish.txt",
                          "Reisetexte.StormIntroMsg=Sturm!\\rAlle Mann an Deck!\n");
    texts::addTranslationFolder(tempPath("extra").toStdString());
    EXPECT_EQ(Reisetexte::StormIntroMsg("testish"), "Sturm!\rAlle Mann an Deck!");
}

TEST_F(Localization, MalformedLinesAreSkipped) {
    // The line without '=' and the line with the unknown escape are dropped. The lines after them
    // are still read.
    texts_test::writeFile(tempPath("extra"), "testish.txt",
                          "Warentexte.Waren1=Mohn\n"
                          "Warentexte.Waren2 Seide\n"
                          "Warentexte.Waren3=bad \\x escape\n"
                          "Warentexte.Waren4=Stückgut\n");
    texts::addTranslationFolder(tempPath("extra").toStdString());
    EXPECT_EQ(Warentexte::Waren1("testish"), "Mohn");
    EXPECT_EQ(Warentexte::Waren2("testish"), "Silk");
    EXPECT_EQ(Warentexte::Waren3("testish"), "Arms");
    EXPECT_EQ(Warentexte::Waren4("testish"), "Stückgut");
}

// The user folder beats the added folder for Waren1. Waren2 has no entry in the user file, so it
// still comes from the added folder.
TEST_F(Localization, TheUserFolderWins) {
    texts_test::writeFile(tempPath("extra"), "testish.txt",
                          "Warentexte.Waren1=Added\nWarentexte.Waren2=AddedSilk\n");
    texts::addTranslationFolder(tempPath("extra").toStdString());
    texts_test::writeFile(userFolder(), "testish.txt", "Warentexte.Waren1=User\n");
    texts_test::writeFile(userFolder(), "german.txt", "Monatsnamen.Monatsname1=Eismond\n");
    EXPECT_EQ(Warentexte::Waren1("testish"), "User");
    EXPECT_EQ(Warentexte::Waren2("testish"), "AddedSilk");
    EXPECT_EQ(Monatsnamen::Monatsname1("german"), "Eismond");
    EXPECT_EQ(Monatsnamen::Monatsname2("german"), "Februar");
}

TEST_F(Localization, FoldersWeakestFirst) {
    texts::addTranslationFolder("/nonexistent/a");
    texts::addTranslationFolder("/nonexistent/b");
    const auto folders = texts::translationFolders();
    // Order from weakest to strongest: the program folder, the installed share folder, the added
    // folders in the order they were added, then the user folder.
    ASSERT_EQ(folders.size(), 5u);
    EXPECT_EQ(folders[0], programTranslations());
    // Where an installed program finds them: <prefix>/share/<identifier>/translations.
    EXPECT_EQ(folders[1], std::filesystem::read_symlink("/proc/self/exe").parent_path().string() +
                              "/../share/" + std::string(platform::programIdentifier()) +
                              "/translations");
    EXPECT_EQ(folders[2], "/nonexistent/a");
    EXPECT_EQ(folders[3], "/nonexistent/b");
    EXPECT_EQ(folders[4], userFolder().toStdString());
    // Folders and files that do not exist are passed over, and the default is returned.
    EXPECT_EQ(Warentexte::Waren1("nolanguage"), "Opium");  // missing folders and files
    texts::clearAddedTranslationFolders();
    // Clearing removes only the two added folders; the program, share and user folders stay.
    EXPECT_EQ(texts::translationFolders().size(), 3u);
}

TEST_F(Localization, TheProgramFolderHoldsTheGermanFile) {
    EXPECT_TRUE(std::filesystem::exists(programTranslations() + "/german.txt"));
    EXPECT_TRUE(texts::hasTranslationFile("german"));
    // English is built in, so it has no translation file.
    EXPECT_FALSE(texts::hasTranslationFile("english"));
    EXPECT_FALSE(texts::hasTranslationFile("klingon"));
}

TEST_F(Localization, QuendalLangChoosesGerman) {
    setEnv("QUENDAL_LANG", "german");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "german");
    EXPECT_EQ(Languages::SpracheDesSpieles(), "german");
    EXPECT_EQ(Monatsnamen::Monatsname1(), "Januar");
    EXPECT_EQ(Monatsnamen::Monatsname3(), "März");
    EXPECT_EQ(Monatsnamen::Monatsname12(), "Dezember");
    EXPECT_EQ(Monatsnamen::Monatsname10Short(), "Okt");
    // An explicit "english" still gives the defaults.
    EXPECT_EQ(Monatsnamen::Monatsname3("english"), "March");
}

// The environment is read once and kept; changing it has no effect until reload.
TEST_F(Localization, QuendalLangIsReadOnceUntilReload) {
    EXPECT_EQ(texts::activeLanguage(), "english");
    setEnv("QUENDAL_LANG", "german");
    EXPECT_EQ(texts::activeLanguage(), "english");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "german");
}

// A locale such as "de_DE.UTF-8" and any letter case map to "german", and "en" maps to "english".
TEST_F(Localization, QuendalLangUnderstandsALocaleAndIgnoresCase) {
    setEnv("QUENDAL_LANG", "de_DE.UTF-8");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "german");
    setEnv("QUENDAL_LANG", "German");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "german");
    setEnv("QUENDAL_LANG", "en");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "english");
}

TEST_F(Localization, SetActiveLanguageWinsOverTheEnvironment) {
    texts::setActiveLanguage("german");
    EXPECT_EQ(texts::activeLanguage(), "german");
    EXPECT_EQ(Monatsnamen::Monatsname5(), "Mai");
    texts::reload();  // keeps the language that was set
    EXPECT_EQ(texts::activeLanguage(), "german");
    texts::setActiveLanguage("");  // back to QUENDAL_LANG
    EXPECT_EQ(texts::activeLanguage(), "english");
    EXPECT_EQ(Monatsnamen::Monatsname5(), "May");
    texts::setActiveLanguage("GERMAN");
    EXPECT_EQ(texts::activeLanguage(), "german");
    // A value that is not a plain language name is rejected, and the active language falls back to
    // English instead of reading from a path.
    texts::setActiveLanguage("../german");  // no name of a language
    EXPECT_EQ(texts::activeLanguage(), "english");
}

// The locale only chooses a language that has a file in some folder. "fr" gives English until
// french.txt appears in the user folder and reload runs; "C" gives English.
TEST_F(Localization, TheSystemLocaleChoosesALanguageThatHasAFile) {
    unsetEnv("QUENDAL_LANG");
    unsetEnv("LC_ALL");
    unsetEnv("LC_MESSAGES");
    setEnv("LANG", "de_DE.UTF-8");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "german");
    EXPECT_EQ(Monatsnamen::Monatsname1(), "Januar");

    setEnv("LANG", "fr_FR.UTF-8");  // no french.txt
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "english");

    texts_test::writeFile(userFolder(), "french.txt", "Monatsnamen.Monatsname1=Janvier\n");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "french");
    EXPECT_EQ(Monatsnamen::Monatsname1(), "Janvier");

    setEnv("LANG", "C");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "english");
}

// Precedence is LC_ALL, then LC_MESSAGES, then LANG. With all three unset, English is used.
TEST_F(Localization, LcAllBeforeLcMessagesBeforeLang) {
    unsetEnv("QUENDAL_LANG");
    setEnv("LANG", "en_US.UTF-8");
    setEnv("LC_MESSAGES", "de_AT.UTF-8");
    unsetEnv("LC_ALL");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "german");
    setEnv("LC_ALL", "en_GB.UTF-8");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "english");
    unsetEnv("LC_ALL");
    unsetEnv("LC_MESSAGES");
    unsetEnv("LANG");
    texts::reload();
    EXPECT_EQ(texts::activeLanguage(), "english");
}

// An explicit argument ignores case, gives the defaults for unknown or path-like names, and
// "english" gives the defaults even while German is active.
TEST_F(Localization, ANonEmptyLanguageArgumentSelectsThatTranslation) {
    ASSERT_EQ(texts::activeLanguage(), "english");
    EXPECT_EQ(Monatsnamen::Monatsname3("german"), "März");
    EXPECT_EQ(Monatsnamen::Monatsname3("German"), "März");
    EXPECT_EQ(Monatsnamen::Monatsname3(""), "March");
    EXPECT_EQ(Monatsnamen::Monatsname3("klingon"), "March");
    EXPECT_EQ(Monatsnamen::Monatsname3("../translations/german"), "March");
    texts::setActiveLanguage("german");
    EXPECT_EQ(Monatsnamen::Monatsname3("english"), "March");
}

TEST_F(Localization, EnglishReadsNoFile) {
    // A file named english.txt is ignored even in the strongest folder.
    texts_test::writeFile(userFolder(), "english.txt", "Warentexte.Waren1=Poppy\n");
    EXPECT_EQ(Warentexte::Waren1(), "Opium");
    EXPECT_EQ(Warentexte::Waren1("english"), "Opium");
}

// Each language's files are read at most once, on first use, and reread only after reload.
TEST_F(Localization, FilesAreReadOnceUntilReload) {
    texts_test::writeFile(userFolder(), "testish.txt", "Warentexte.Waren1=One\n");
    EXPECT_EQ(Warentexte::Waren1("testish"), "One");
    texts_test::writeFile(userFolder(), "testish.txt", "Warentexte.Waren1=Two\n");
    EXPECT_EQ(Warentexte::Waren1("testish"), "One");
    texts::reload();
    EXPECT_EQ(Warentexte::Waren1("testish"), "Two");
}

// The user folder is $XDG_DATA_HOME/Quendal/translations, always last in the list, and reload
// reads the variable again.
TEST_F(Localization, TheUserFolderFollowsXdgDataHome) {
    setEnv("XDG_DATA_HOME", tempPath("other").toStdString());
    texts::reload();
    EXPECT_EQ(texts::translationFolders().back(),
              (tempPath("other") + "/Quendal/translations").toStdString());
}

}  // namespace
