// The word scramble with scripted draws.

#include <gtest/gtest.h>

#include "AntiquityFixture.h"
#include "antiquity/WordScramble.h"

namespace {

using antiquity_test::AntiquityTest;

class WordScramble : public AntiquityTest {
  protected:
    // 100 draws: first these, the rest 0 (slot 0, always empty).
    void draws(std::vector<double> first) {
        first.resize(zebulor::kScrambleDraws, 0.0);
        script(first);
    }
};

TEST_F(WordScramble, ThreeLettersInTheOrderTheirSlotsAreDrawn) {
    // "abc ": mm = 4; 0.75 -> 3 (C), 0.25 -> 1 (A), 0.5 -> 2 (B), 0.6 -> 2 again: empty.
    draws({0.75, 0.25, 0.5, 0.6});
    EXPECT_EQ(zebulor::scrambledWord("abc"), "CAB");
    EXPECT_EQ(scriptedLeft(), 0u);
}

TEST_F(WordScramble, RepeatedLettersBlanksAndPunctuationHaveSlotsOfTheirOwn) {
    // "BOOK ": mm = 5; slots 3, 2, 4, 1.
    draws({0.6, 0.4, 0.8, 0.2});
    EXPECT_EQ(zebulor::scrambledWord("book"), "OOKB");
    // "A B." : mm = 5 ("A", " ", "B", ".", " ").
    draws({0.4, 0.2, 0.6, 0.8});
    EXPECT_EQ(zebulor::scrambledWord("a b."), " AB.");
}

TEST_F(WordScramble, AnUndrawnSlotIsMissing) {
    draws({0.25});  // "abc": only A
    EXPECT_EQ(zebulor::scrambledWord("abc"), "A");
}

TEST_F(WordScramble, EmptyTextGivesNothing) {
    draws({0.99});
    EXPECT_EQ(zebulor::scrambledWord(""), "");
    draws({});
    EXPECT_EQ(zebulor::scrambleAnswer(""), "Do you agree with this word?:  ");
}

TEST_F(WordScramble, LongTextsAreCutToNineteenCharactersAfterUpperCasing) {
    // 19 characters and the blank: mm = 20; draw every slot 1 to 19 in order.
    std::vector<double> inOrder;
    for (int slot = 1; slot <= 19; ++slot) inOrder.push_back((slot + 0.5) / 20);
    draws(inOrder);
    EXPECT_EQ(zebulor::scrambledWord("abcdefghijklmnopqrstuvwxyz"), "ABCDEFGHIJKLMNOPQRS");
    // "ß" upper-cases to "SS" before the cut; characters beyond the BMP count once.
    draws(inOrder);
    const QString word =
        zebulor::scrambledWord(QString::fromUtf8("\xC3\x9F\xF0\x9F\x98\x80"
                                                 "abcdefghijklmnopqrstu"));
    EXPECT_EQ(word, QString::fromUtf8("SS\xF0\x9F\x98\x80"
                                      "ABCDEFGHIJKLMNOP"));
}

TEST_F(WordScramble, TheAnswerFollowsTheQuestionAndOneBlank) {
    draws({0.75, 0.25, 0.5});
    EXPECT_EQ(zebulor::scrambleAnswer("abc"), "Do you agree with this word?:  CAB");
}

}  // namespace
