// assets/translations/german.txt: complete, well-formed, and true to the defaults'
// placeholders, mnemonics and blanks; the texts that serve as identities stay distinct.

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TextsTestSupport.h"
#include "texts/Catalogue.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/GeldTexte.h"
#include "texts/Languages.h"
#include "texts/Monatsnamen.h"
#include "texts/Ortsnamentexte.h"
#include "texts/ToolbDropdownTexts.h"
#include "texts/TranslationFile.h"
#include "texts/Warentexte.h"
#include "texts/quendaltexte.h"

namespace {

// The path comes from QUENDAL_SOURCE_TRANSLATIONS, so the file in the source tree is checked, not
// the copy beside the program. If the file cannot be opened, the failure is recorded and an empty
// text is returned, so later checks report the keys as missing.
std::string sourceFile() {
    QFile file(QStringLiteral(QUENDAL_SOURCE_TRANSLATIONS "/german.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << QUENDAL_SOURCE_TRANSLATIONS "/german.txt";
    return file.readAll().toStdString();
}

// A placeholder is '#' followed by one or more letters, digits or '*'. "#N* #n! #waren" gives
// "#N*", "#n" and "#waren". The list is sorted, so a translation may reorder placeholders but must
// keep the same set, duplicates included.
std::vector<std::string> placeholders(std::string_view text) {
    std::vector<std::string> tokens;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '#') continue;
        size_t end = i + 1;
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '*')) {
            ++end;
        }
        if (end > i + 1) tokens.emplace_back(text.substr(i, end - i));
        // Setting i to end - 1 lets the loop's ++i resume at the first character after the token.
        // For a lone '#', end is i + 1 and nothing is collected.
        i = end - 1;
    }
    std::sort(tokens.begin(), tokens.end());
    return tokens;
}

size_t countOf(std::string_view text, char c) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

// The first `n` characters (not bytes) of a UTF-8 text.
std::string firstCharacters(const std::string& text, size_t n) {
    // After a character's first byte, every continuation byte (10xxxxxx) is skipped. For "März"
    // with n = 2, i goes to 1, then to 3 past both bytes of the second character, giving the
    // three-byte "Mä".
    size_t i = 0;
    while (i < text.size() && n > 0) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u) ++i;
        --n;
    }
    return text.substr(0, i);
}

// skipped receives the numbers of malformed lines, and only the first is reported. Keys are
// checked in both directions: each catalogue key must be in the file, and each file key must be in
// the catalogue.
TEST(GermanFile, IsWellFormedAndComplete) {
    std::vector<int> skipped;
    const auto table = texts::parseTranslationFile(sourceFile(), &skipped);
    EXPECT_TRUE(skipped.empty()) << "malformed line " << (skipped.empty() ? 0 : skipped.front());
    std::set<std::string> known;
    for (const auto& entry : texts::catalogue()) {
        known.emplace(entry.key);
        EXPECT_TRUE(table.contains(std::string(entry.key)))
            << entry.key << " has no German translation in assets/translations/german.txt";
    }
    for (const auto& [key, text] : table) EXPECT_TRUE(known.contains(key)) << "unknown key " << key;
}

TEST(GermanFile, KeepsPlaceholdersMnemonicsAndBlanks) {
    const auto table = texts::parseTranslationFile(sourceFile());
    for (const auto& entry : texts::catalogue()) {
        const auto it = table.find(std::string(entry.key));
        // A missing key is skipped here because IsWellFormedAndComplete already reports it.
        if (it == table.end()) continue;
        const std::string_view english = entry.englishDefault;
        const std::string& german = it->second;
        EXPECT_EQ(placeholders(german), placeholders(english)) << entry.key;
        // Equal counts of '&' keep one mnemonic per text. Only the first '&' is then checked: it
        // must not be the last character or be followed by a blank.
        EXPECT_EQ(countOf(german, '&'), countOf(english, '&')) << entry.key;
        if (countOf(german, '&') > 0) {
            const size_t amp = german.find('&');
            EXPECT_TRUE(amp + 1 < german.size() && german[amp + 1] != ' ') << entry.key;
        }
        // Leading and trailing blanks must match the English default, because the defaults' blanks
        // are kept as well.
        EXPECT_EQ(german.starts_with(' '), english.starts_with(' ')) << entry.key;
        EXPECT_EQ(german.ends_with(' '), english.ends_with(' ')) << entry.key;
    }
}

class German : public texts_test::LocalizationTest {
  protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        // The source folder is added after the program folder, so the source file's text wins for
        // every key it holds.
        texts::addTranslationFolder(QUENDAL_SOURCE_TRANSLATIONS);
        texts::setActiveLanguage("german");
    }
};

TEST_F(German, NamesTheGameLanguage) {
    EXPECT_EQ(Languages::SpracheDesSpieles(), "german");
}

TEST_F(German, MonthNames) {
    const std::vector<std::string> full = {
        Monatsnamen::Monatsname1(),  Monatsnamen::Monatsname2(),  Monatsnamen::Monatsname3(),
        Monatsnamen::Monatsname4(),  Monatsnamen::Monatsname5(),  Monatsnamen::Monatsname6(),
        Monatsnamen::Monatsname7(),  Monatsnamen::Monatsname8(),  Monatsnamen::Monatsname9(),
        Monatsnamen::Monatsname10(), Monatsnamen::Monatsname11(), Monatsnamen::Monatsname12()};
    EXPECT_EQ(full,
              (std::vector<std::string>{"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                        "August", "September", "Oktober", "November", "Dezember"}));
    const std::vector<std::string> shortNames = {
        Monatsnamen::Monatsname1Short(),  Monatsnamen::Monatsname2Short(),
        Monatsnamen::Monatsname3Short(),  Monatsnamen::Monatsname4Short(),
        Monatsnamen::Monatsname5Short(),  Monatsnamen::Monatsname6Short(),
        Monatsnamen::Monatsname7Short(),  Monatsnamen::Monatsname8Short(),
        Monatsnamen::Monatsname9Short(),  Monatsnamen::Monatsname10Short(),
        Monatsnamen::Monatsname11Short(), Monatsnamen::Monatsname12Short()};
    EXPECT_EQ(shortNames, (std::vector<std::string>{"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul",
                                                    "Aug", "Sep", "Okt", "Nov", "Dez"}));
}

TEST_F(German, IdentityTextsStayDistinct) {
    // Ports and goods: the toolbar menus find an entry by its text.
    const std::set<std::string> ports = {Ortsnamentexte::Ortsname0(), Ortsnamentexte::Ortsname1(),
                                         Ortsnamentexte::Ortsname2(), Ortsnamentexte::Ortsname3(),
                                         Ortsnamentexte::Ortsname4(), Ortsnamentexte::Ortsname5(),
                                         Ortsnamentexte::Ortsname6()};
    // A std::set drops duplicates, so a size below 7 means two ports share a German name.
    EXPECT_EQ(ports.size(), 7u);
    std::set<std::string> menu;
    for (const std::string& good :
         {Warentexte::Waren1(), Warentexte::Waren2(), Warentexte::Waren3(), Warentexte::Waren4()}) {
        // Each of the four goods is filled into the buy text, and with BuyMoreText that makes five
        // menu entries that must all differ.
        menu.insert(texts::fillPlaceholder(ToolbDropdownTexts::BuyText(), "#Waren", good));
    }
    menu.insert(ToolbDropdownTexts::BuyMoreText());
    EXPECT_EQ(menu.size(), 5u);
    EXPECT_NE(GeldTexte::BankBesuchenDepositShortText(),
              GeldTexte::BankBesuchenWithdrawShortText());
    EXPECT_NE(Languages::FileSaveShortText(), Languages::FileOpenShortText());
    // The Window menu tells windows apart by the first six characters of their titles.
    const std::set<std::string> titles = {firstCharacters(Languages::AboutTitel(), 6),
                                          firstCharacters(Languages::HelpQuendalText(), 6),
                                          firstCharacters(CommandswindowBefehle::BefehleTitel(), 6),
                                          firstCharacters(quendaltexte::PrefsWindowTitle(), 6)};
    EXPECT_EQ(titles.size(), 4u);
}

TEST_F(German, SomeTexts) {
    EXPECT_EQ(Warentexte::Waren2(), "Seide");
    EXPECT_EQ(Ortsnamentexte::Ortsname7(), "Auf See");
    EXPECT_EQ(texts::fillPlaceholder(Ortsnamentexte::AlreadyHereText(), "#Ortsname",
                                     Ortsnamentexte::Ortsname4()),
              "Ihr seid doch schon in Singapur, Quendal.");
    EXPECT_EQ(Languages::FileClose(), "&Schließen");
}

}  // namespace
