/*
 * Checks ControlArray, which holds widgets under int64 indices and names each one "prefix(index)",
 * so findChild can find it. A member deleted elsewhere drops out of the array. operator() throws
 * NilObjectException for a missing index, while find returns null and indexOf returns -1 for a
 * non-member. Adding at a taken index throws std::logic_error. onEach and bindEach attach one
 * handler to every member, including members added after the binding, and pass it the member's
 * index.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include "platform/core/Failures.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/PlayerEvents.h"

namespace {

TEST(ControlArray, MembersAreNamedWithTheirIndex) {
    QWidget window;
    platform::ControlArray<QLabel> texts("Zahlentext");
    texts.add(3, new QLabel(&window));
    texts.add(0, new QLabel(&window));
    EXPECT_EQ(texts(3).objectName(), QStringLiteral("Zahlentext(3)"));
    EXPECT_EQ(texts.at(0).objectName(), QStringLiteral("Zahlentext(0)"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Zahlentext(3)")), &texts(3));
}

TEST(ControlArray, MembersMayBeSparseAndKeepTheirCreationOrder) {
    QWidget window;
    platform::ControlArray<QLabel> texts("Texte");
    texts.add(1, new QLabel(&window));
    texts.add(7, new QLabel(&window));
    // Negative indices and indices beyond 32 bits are accepted.
    texts.add(-2, new QLabel(&window));
    texts.add(1LL << 40, new QLabel(&window));
    // indices lists members in the order they were added, not sorted.
    EXPECT_EQ(texts.indices(), (std::vector<int64_t>{1, 7, -2, 1LL << 40}));
    EXPECT_TRUE(texts.contains(7));
    EXPECT_FALSE(texts.contains(2));
    EXPECT_EQ(texts.find(2), nullptr);
    EXPECT_THROW(texts(2), platform::NilObjectException);
    EXPECT_EQ(texts.indexOf(&texts(7)), 7);
    EXPECT_EQ(texts.indexOf(&window), -1);
    EXPECT_THROW(texts.add(7, new QLabel(&window)), std::logic_error);
}

TEST(ControlArray, ADeletedMemberIsMissing) {
    QWidget window;
    platform::ControlArray<QLabel> texts("Texte");
    texts.add(0, new QLabel(&window));
    // The widget is deleted directly, not through the array, and the array no longer reports it as
    // a member.
    delete &texts(0);
    EXPECT_FALSE(texts.contains(0));
    EXPECT_THROW(texts(0), platform::NilObjectException);
    EXPECT_TRUE(texts.indices().empty());
    texts.add(0, new QLabel(&window));  // the place can be taken anew
    EXPECT_EQ(texts.indices(), std::vector<int64_t>{0});
}

TEST(ControlArray, OneHandlerReceivesTheIndexOfThePressedMember) {
    QWidget window;
    platform::ControlArray<QPushButton> buttons("EreignisButton");
    std::vector<int64_t> pressed;
    buttons.add(0, new QPushButton(&window));
    buttons.onEach(&QPushButton::clicked, [&](int64_t i) { pressed.push_back(i); });
    buttons.add(5, new QPushButton(&window));  // added after the binding: bound too
    window.show();
    QTest::mouseClick(&buttons(5), Qt::LeftButton);
    QTest::mouseClick(&buttons(0), Qt::LeftButton);
    // A click from code emits clicked as well, so it is recorded like a mouse click.
    buttons(5).click();
    EXPECT_EQ(pressed, (std::vector<int64_t>{5, 0, 5}));
}

TEST(ControlArray, BindEachCombinesWithThePlayerEventHelpers) {
    QWidget window;
    platform::ControlArray<QSlider> sliders("KaufSlider");
    std::vector<std::pair<int64_t, int>> moves;
    // The callback runs once per member with its index, here for the four sliders added after the
    // binding.
    sliders.bindEach([&](QSlider& s, int64_t i) {
        platform::onPlayerValueChange(&s, [&moves, i](int v) { moves.emplace_back(i, v); });
    });
    for (int64_t i = 0; i < 4; ++i) sliders.add(i, new QSlider(Qt::Horizontal, &window));
    // A value set by code is not reported to the player-change handler.
    sliders(2).setValue(40);                                         // code: not reported
    sliders(2).triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the player's arrow
    ASSERT_EQ(moves.size(), 1u);
    // One single step from 40 gives 41 with QSlider's default step of 1.
    EXPECT_EQ(moves[0], (std::pair<int64_t, int>{2, 41}));
}

}  // namespace
