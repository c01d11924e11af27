// The text constants: every key and English default, and the defaults' peculiarities
// that must be kept exactly.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "TextTable.h"
#include "TextsTestSupport.h"
#include "texts/Catalogue.h"
#include "texts/Endtexte.h"
#include "texts/Languages.h"
#include "texts/Monatsnamen.h"
#include "texts/Reisetexte.h"
#include "texts/Schiffsreparaturtexte.h"
#include "texts/TranslationFile.h"
#include "texts/ZuHoheSchuldenTexte.h"

namespace {

using texts_test::allTexts;

// Every test here runs on the shared localization fixture, which supplies tempPath and userFolder
// and leaves English as the active language when a test starts.
class TextConstants : public texts_test::LocalizationTest {};

// Each row is checked with the empty argument and with an explicit "english", and the key is
// printed, so a constant whose default differs from its catalogue row names itself when it fails.
TEST_F(TextConstants, EveryConstantReturnsItsDefaultWithoutTranslation) {
    for (const auto& row : allTexts()) {
        EXPECT_EQ(row.constant(""), row.englishDefault) << row.key;
        EXPECT_EQ(row.constant("english"), row.englishDefault) << row.key;
    }
}

TEST_F(TextConstants, EveryConstantLooksUpItsOwnKey) {
    // A translation that gives every key its own name shows which key each constant asks for.
    std::string file;
    // Each line maps a key to "@" plus that key, for example
    // "Warentexte.Waren1=@Warentexte.Waren1". A constant that asks for the wrong key then returns
    // another key's name, or its own English default, instead of its own name.
    for (const auto& row : allTexts()) file += std::string(row.key) + "=@" + row.key + "\n";
    texts_test::writeFile(tempPath("keys"), "keycheck.txt", file);
    // The file is written before its folder is added, and the file name without ".txt" becomes the
    // language name "keycheck" used below.
    texts::addTranslationFolder(tempPath("keys").toStdString());
    for (const auto& row : allTexts()) {
        EXPECT_EQ(row.constant("keycheck"), std::string("@") + row.key) << row.key;
    }
}

// Row i of the catalogue must match row i of allTexts, so a constant moved within its module fails
// here even when every key is still present.
TEST_F(TextConstants, CatalogueHoldsEveryConstantOnceInModuleOrder) {
    const auto catalogue = texts::catalogue();
    // ASSERT rather than EXPECT: with unequal sizes the loop below would index past the end of
    // allTexts.
    ASSERT_EQ(catalogue.size(), allTexts().size());
    std::set<std::string_view> keys;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(catalogue[i].key, allTexts()[i].key);
        EXPECT_EQ(catalogue[i].englishDefault, allTexts()[i].englishDefault) << catalogue[i].key;
        EXPECT_TRUE(texts::isTranslationKey(catalogue[i].key)) << catalogue[i].key;
        // std::set::insert returns false in .second for a key it already holds, so any duplicate
        // key fails with its name.
        EXPECT_TRUE(keys.insert(catalogue[i].key).second) << "twice: " << catalogue[i].key;
    }
}

TEST_F(TextConstants, ModulesOfThisSubsystemAreComplete) {
    // The modules complete so far; the modules of later windows grow with them.
    const std::map<std::string, size_t> expected = {
        {"Languages", 42},
        {"CommandswindowBefehle", 23},
        {"Schiffsreparaturtexte", 10},
        {"Schiffstexte", 11},
        {"Schiffszustandstexte", 6},
        {"Reisetexte", 13},
        {"Endtexte", 15},
        {"Warentexte", 14},
        {"ToolbDropdownTexts", 2},
        {"Monatsnamen", 24},
        {"Ortsnamentexte", 11},
        {"GeldTexte", 24},
        {"quendaltexte", 32},
        {"Hilfetexte", 5},
        {"ZebulorKonstanten", 19},
        {"ZebulorBerichtsModul", 15},
        {"ZebulorAdviseKonstanten", 9},
        {"ZebulorButtonTexte", 2},
        {"Jahresberichtsmodul", 8},
    };
    std::map<std::string, size_t> counted;
    // The module is the key's text before its first dot; "GeldTexte.X" counts under "GeldTexte". A
    // key without a dot would count under its whole text, because find gives npos and substr then
    // keeps everything.
    for (const auto& entry : texts::catalogue()) {
        ++counted[std::string(entry.key.substr(0, entry.key.find('.')))];
    }
    // counted[module] inserts a zero for a module that is absent from the catalogue, so that
    // module fails with 0. Modules that are missing from the expected map are not checked at all.
    for (const auto& [module, count] : expected) EXPECT_EQ(counted[module], count) << module;
}

TEST_F(TextConstants, DefaultsKeepTheirEllipsesAndAccents) {
    EXPECT_EQ(Languages::FileSave(), "Save...");
    EXPECT_EQ(Languages::FileOpen(), "Open Game\xE2\x80\xA6");
    // The size counts bytes: nine for "Open Game" and three for the escaped sequence. Any other
    // encoding of that sequence changes the count.
    EXPECT_EQ(Languages::FileOpen().size(), 12u);
    // This default must keep its escaped bytes, while EreignisMsg below keeps a plain apostrophe;
    // the two defaults must not be made alike.
    EXPECT_EQ(Languages::Ereignisfrage(), "Comprador\xC2\xB4s Question");
    EXPECT_EQ(Languages::EreignisMsg(), "Comprador's Message");
    EXPECT_EQ(Languages::EditMenuName(), "&Edit");
    EXPECT_EQ(Languages::EditMenuNameShort(), "&Edit");
    EXPECT_EQ(Languages::SpracheDesSpieles(), "english");
}

// Each expected text keeps a leading or trailing blank exactly, so trimming in a default or in a
// converter fails here.
TEST_F(TextConstants, PiecesKeepTheirBlanks) {
    EXPECT_EQ(Schiffsreparaturtexte::SchiffDestroyingText(), "Destroy Ship down to ");
    EXPECT_EQ(Schiffsreparaturtexte::SchiffsReparaturMitte(), "%, costs ");
    EXPECT_EQ(Endtexte::ShipSizeTextRight(), " units with #Zahlen cannons");
    EXPECT_EQ(Endtexte::TradedForText1(), "You traded for ");
    EXPECT_EQ(Endtexte::YourScoreIsText(), "Your score is ");
    EXPECT_EQ(ZuHoheSchuldenTexte::ZuHoheSchulden1Anfang(), "Elder Brother Morrek has sent ");
    EXPECT_EQ(ZuHoheSchuldenTexte::zuHoheSchulden1Ende(),
              " braves to escort you to the Morrek mansion, Quendal.");
    // Only the first 11 characters are compared; the two blanks after the exclamation mark are
    // part of them.
    EXPECT_EQ(Reisetexte::Siezedtext().substr(0, 11), "Bad Joss!  ");
    EXPECT_NE(Reisetexte::CapturedBootyText().find("some  booty"), std::string::npos);
}

TEST_F(TextConstants, EqualDefaultsHaveSeparateKeys) {
    EXPECT_EQ(Monatsnamen::Monatsname5(), Monatsnamen::Monatsname5Short());
    EXPECT_EQ(Reisetexte::LandBasedText(), Reisetexte::GoingDownText());
    // Two keys whose English defaults are equal get different texts in one file, which shows that
    // each constant looks up its own key.
    texts_test::writeFile(tempPath("t"), "testish.txt",
                          "Monatsnamen.Monatsname5=Maius\nMonatsnamen.Monatsname5Short=Mai\n");
    texts::addTranslationFolder(tempPath("t").toStdString());
    EXPECT_EQ(Monatsnamen::Monatsname5("testish"), "Maius");
    EXPECT_EQ(Monatsnamen::Monatsname5Short("testish"), "Mai");
}

TEST_F(TextConstants, RepairOfferHoldsItsQuotes) {
    const std::string offer = Schiffsreparaturtexte::SRF1Text();
    EXPECT_NE(offer.find("says, \"I see"), std::string::npos);
    // The offer must end with two double quotes in a row.
    EXPECT_TRUE(offer.ends_with("repairs?\"\""));
}

}  // namespace
