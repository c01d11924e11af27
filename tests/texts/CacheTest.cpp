// The text constants keep what they looked up for the active language; every change of
// the language, the folders or the files read makes them look up afresh.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "TextsTestSupport.h"
#include "texts/TextConstant.h"
#include "texts/Warentexte.h"

// A module that only this test has: a constant added to a list is cached without any
// work of its own.
// clang-format off
#define QUENDAL_TEXTS_CacheTestTexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(CacheTestTexte, Later, "Added later") \
    QUENDAL_TEXT(CacheTestTexte, Price, "#Waren costs #n, #N more than #Numbers")

// clang-format on
QUENDAL_TEXT_MODULE(CacheTestTexte)

namespace {

class TextCache : public texts_test::LocalizationTest {
  protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        texts_test::writeFile(tempPath("one"), "testish.txt",
                              "Warentexte.Waren1=Mohn\nCacheTestTexte.Later=Sp\u00e4ter\n"
                              "CacheTestTexte.Price=#NUMBERS: #N* #n! #waren\n");
        texts_test::writeFile(tempPath("two"), "testish.txt", "Warentexte.Waren1=Poppy\n");
    }
    // What the constants give now, through their own cache and through texts::cached.
    static std::string waren1() {
        const std::string plain = Warentexte::Waren1();
        EXPECT_EQ(texts::cached<Warentexte::Waren1>(), plain);
        return plain;
    }
    static std::string later() {
        const std::string plain = CacheTestTexte::Later();
        EXPECT_EQ(texts::cached<CacheTestTexte::Later>(), plain);
        return plain;
    }
};

TEST_F(TextCache, ConstantsFollowEveryChangeOfTheLocalization) {
    EXPECT_EQ(waren1(), "Opium");
    EXPECT_EQ(later(), "Added later");

    texts::addTranslationFolder(tempPath("one").toStdString());
    EXPECT_EQ(waren1(), "Opium");  // english still: no file is read
    texts::setActiveLanguage("testish");
    EXPECT_EQ(waren1(), "Mohn");
    EXPECT_EQ(later(), "Sp\u00e4ter");

    texts::addTranslationFolder(tempPath("two").toStdString());  // a later folder wins
    EXPECT_EQ(waren1(), "Poppy");
    EXPECT_EQ(later(), "Sp\u00e4ter");

    texts_test::writeFile(tempPath("two"), "testish.txt", "Warentexte.Waren1=Papaver\n");
    EXPECT_EQ(waren1(), "Poppy");  // files are read once...
    texts::reload();
    EXPECT_EQ(waren1(), "Papaver");  // ...until reload

    texts::clearAddedTranslationFolders();
    EXPECT_EQ(waren1(), "Opium");
    EXPECT_EQ(later(), "Added later");

    texts::setActiveLanguage("german");
    EXPECT_EQ(waren1(), "Opium");  // the German name of opium is the same word
    EXPECT_EQ(Warentexte::Waren2(), "Seide");
    EXPECT_EQ(texts::cached<Warentexte::Waren2>(), "Seide");
}

TEST_F(TextCache, TheAutomaticChoiceIsReadAgainOnReload) {
    EXPECT_EQ(texts::cached<Warentexte::Waren2>(), "Silk");
    texts::setActiveLanguage("");
    setEnv("QUENDAL_LANG", "german");
    texts::reload();
    EXPECT_EQ(Warentexte::Waren2(), "Seide");
    EXPECT_EQ(texts::cached<Warentexte::Waren2>(), "Seide");
}

TEST_F(TextCache, ALanguageArgumentBypassesTheCache) {
    EXPECT_EQ(Warentexte::Waren2(), "Silk");
    EXPECT_EQ(Warentexte::Waren2("german"), "Seide");
    EXPECT_EQ(Warentexte::Waren2(), "Silk");
}

TEST_F(TextCache, CopiesStayAndTheCachedTextStaysInPlace) {
    const std::string kept = Warentexte::Waren2();
    const std::string* place = &texts::cached<Warentexte::Waren2>();
    texts::setActiveLanguage("german");
    EXPECT_EQ(kept, "Silk");
    EXPECT_EQ(&texts::cached<Warentexte::Waren2>(), place);
    EXPECT_EQ(*place, "Seide");
}

// A constant's text with one placeholder filled, through the cache of its position: as
// fillPlaceholder gives it, in every language.
TEST_F(TextCache, FilledConstantsFollowTheLanguage) {
    const auto price = [](std::string into, std::string_view value) {
        texts::filled<CacheTestTexte::Price, "#n">(into, value);
        EXPECT_EQ(into, texts::fillPlaceholder(CacheTestTexte::Price(), "#n", value));
        return into;
    };
    const auto goods = [](std::string into, std::string_view value) {
        texts::filled<CacheTestTexte::Price, "#Waren">(into, value);
        EXPECT_EQ(into, texts::fillPlaceholder(CacheTestTexte::Price(), "#Waren", value));
        return into;
    };
    EXPECT_EQ(price("", "7"), "#Waren costs 7, #N more than #Numbers");
    EXPECT_EQ(price("a longer text than the filled one, whose buffer stays", "123"),
              "#Waren costs 123, #N more than #Numbers");
    EXPECT_EQ(goods("x", "Silk"), "Silk costs #n, #N more than #Numbers");
    texts::addTranslationFolder(tempPath("one").toStdString());
    texts::setActiveLanguage("testish");
    // "#N*" is no whole token, "#n!" is; "#NUMBERS" is not "#n".
    EXPECT_EQ(price("", "7"), "#NUMBERS: #N* 7! #waren");
    EXPECT_EQ(goods("", "Seide"), "#NUMBERS: #N* #n! Seide");
    texts::setActiveLanguage("english");
    EXPECT_EQ(price("", "7"), "#Waren costs 7, #N more than #Numbers");
}

TEST(FilledText, AtAPosition) {
    std::string into = "kept buffer, long enough for every case below";
    const char* buffer = into.data();
    texts::fillAt(into, "Leaving #Ortsname now", 8, 9, "Macao");
    EXPECT_EQ(into, "Leaving Macao now");
    EXPECT_EQ(into.data(), buffer);
    texts::fillAt(into, "no token", std::string_view::npos, 2, "1");
    EXPECT_EQ(into, "no token");
    // A value or text within the buffer written: formed apart.
    texts::fillAt(into, "#n, then", 0, 2, std::string_view(into).substr(3));
    EXPECT_EQ(into, "token, then");
    texts::fillAt(into, std::string_view(into).substr(7), 0, 1, "x");
    EXPECT_EQ(into, "xhen");
    EXPECT_EQ(texts::placeholderPosition("#N* #n! #n", "#n"), 4U);
    EXPECT_EQ(texts::placeholderPosition("#Ortsname", "#ortsname"), 0U);
    EXPECT_EQ(texts::placeholderPosition("#Ortsnamen", "#Ortsname"), std::string_view::npos);
    EXPECT_EQ(texts::placeholderPosition("", "#n"), std::string_view::npos);
    EXPECT_EQ(texts::placeholderPosition("#n", ""), std::string_view::npos);
}

TEST_F(TextCache, EachThreadLooksUpForItself) {
    texts::setActiveLanguage("german");
    EXPECT_EQ(Warentexte::Waren2(), "Seide");
    std::string seen;
    std::thread other(
        [&seen] { seen = Warentexte::Waren2() + texts::cached<Warentexte::Waren3>(); });
    other.join();
    EXPECT_EQ(seen, "SeideWaffen");
}

}  // namespace
