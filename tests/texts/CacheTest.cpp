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
    QUENDAL_TEXT(CacheTestTexte, Later, "Added later")

// clang-format on
QUENDAL_TEXT_MODULE(CacheTestTexte)

namespace {

class TextCache : public texts_test::LocalizationTest {
  protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        texts_test::writeFile(tempPath("one"), "testish.txt",
                              "Warentexte.Waren1=Mohn\nCacheTestTexte.Later=Sp\u00e4ter\n");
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
