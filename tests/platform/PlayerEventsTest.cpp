#include <gtest/gtest.h>

#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowLifetime.h"
#include "platform/widgets/WindowSlot.h"

namespace {

TEST(PlayerEvents, SliderValuesAndRangesSetByCodeAreNotReported) {
    QWidget window;
    auto* slider = new QSlider(Qt::Horizontal, &window);
    std::vector<int> reported;
    platform::onPlayerValueChange(slider, [&](int v) { reported.push_back(v); });
    slider->setRange(0, 100);
    slider->setValue(50);
    slider->setMaximum(30);  // clamps the value: still code
    slider->setTickInterval(5);
    EXPECT_EQ(slider->value(), 30);
    slider->setMinimum(35);  // raises the value: still code
    EXPECT_EQ(slider->value(), 35);
    EXPECT_TRUE(reported.empty());
}

TEST(PlayerEvents, SliderMovesByThePlayerAreReportedAfterTheChange) {
    QWidget window;
    auto* slider = new QSlider(Qt::Horizontal, &window);
    slider->setRange(0, 10);
    slider->setPageStep(5);
    std::vector<int> reported;
    platform::onPlayerValueChange(slider, [&](int v) {
        EXPECT_EQ(slider->value(), v);
        reported.push_back(v);
    });
    window.show();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_PageUp);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(reported, (std::vector<int>{1, 6, 10}));
    // At the maximum a further move changes nothing and reports nothing, and the
    // next change by code is still not taken for the player's.
    QTest::keyClick(slider, Qt::Key_Right);
    slider->setValue(3);
    EXPECT_EQ(reported.size(), 3u);
}

TEST(PlayerEvents, ScrollBarDragIsReported) {
    QWidget window;
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    bar->setRange(0, 99);
    std::vector<int> reported;
    platform::onPlayerValueChange(bar, [&](int v) { reported.push_back(v); });
    bar->setSliderDown(true);  // as a drag does
    bar->setSliderPosition(42);
    bar->setSliderDown(false);
    EXPECT_EQ(reported, std::vector<int>{42});
}

TEST(PlayerEvents, ButtonsReportPressesNotCheckMarksSetByCode) {
    QWidget window;
    auto* check = new QCheckBox(QStringLiteral("Check"), &window);
    auto* radio = new QRadioButton(QStringLiteral("Radio"), &window);
    auto* push = new QPushButton(QStringLiteral("Push"), &window);
    check->setGeometry(0, 0, 100, 20);
    radio->setGeometry(0, 30, 100, 20);
    push->setGeometry(0, 60, 100, 20);
    int checks = 0, radios = 0, pushes = 0;
    platform::onPress(check, [&] { ++checks; });
    platform::onPress(radio, [&] { ++radios; });
    platform::onPress(push, [&] { ++pushes; });
    check->setChecked(true);
    check->setChecked(false);
    radio->setChecked(true);
    EXPECT_EQ(checks + radios + pushes, 0);
    window.show();
    QTest::mouseClick(check, Qt::LeftButton);
    QTest::mouseClick(radio, Qt::LeftButton);
    QTest::mouseClick(push, Qt::LeftButton);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(radios, 1);
    EXPECT_EQ(pushes, 1);
}

// A radio button reports the player making it the chosen option, not a click on the
// option already chosen, nor a choice made by code.
TEST(PlayerEvents, OptionsReportANewChoiceOnly) {
    QWidget window;
    auto* first = new QRadioButton(QStringLiteral("First"), &window);
    auto* second = new QRadioButton(QStringLiteral("Second"), &window);
    first->setGeometry(0, 0, 100, 20);
    second->setGeometry(0, 30, 100, 20);
    std::vector<int> chosen;
    platform::onPlayerChoice(first, [&] { chosen.push_back(1); });
    platform::onPlayerChoice(second, [&] { chosen.push_back(2); });
    first->setChecked(true);
    EXPECT_TRUE(chosen.empty());
    window.show();
    QTest::mouseClick(first, Qt::LeftButton);  // chosen already
    first->click();
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_TRUE(chosen.empty());
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(chosen, std::vector<int>({2}));
    QTest::mouseClick(second, Qt::LeftButton);
    first->click();
    QTest::keyClick(second, Qt::Key_Space);
    EXPECT_EQ(chosen, std::vector<int>({2, 1, 2}));
    // A press released outside the option chooses nothing; the next click still counts.
    QTest::mousePress(first, Qt::LeftButton);
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(-50, -50));
    EXPECT_TRUE(second->isChecked());
    first->click();
    EXPECT_EQ(chosen, std::vector<int>({2, 1, 2, 1}));
}

// The handler follows the screen of the window the widget is shown in, from its first
// showing on, also after the window was made anew.
TEST(PlayerEvents, ScaleChangesReachTheWindowAndItsControls) {
    QWidget window;
    auto* canvas = new QWidget(&window);
    int windowChanges = 0, canvasChanges = 0;
    platform::onScaleChange(&window, [&] { ++windowChanges; });
    platform::onScaleChange(canvas, [&] { ++canvasChanges; });
    const auto changeScreen = [&window] {
        QWindow* handle = window.windowHandle();
        ASSERT_NE(handle, nullptr);
        Q_EMIT handle->screenChanged(handle->screen());
    };
    window.show();
    changeScreen();
    EXPECT_EQ(windowChanges, 1);
    EXPECT_EQ(canvasChanges, 1);
    window.setWindowFlags(Qt::Tool);  // a new native window
    window.show();
    changeScreen();
    EXPECT_EQ(windowChanges, 2);
    EXPECT_EQ(canvasChanges, 2);
    // The platform counts the runs for tests, a widget without a handler none.
    const QWidget plain;
    EXPECT_EQ(platform::scaleChangesHandled(&window), 2);
    EXPECT_EQ(platform::scaleChangesHandled(canvas), 2);
    EXPECT_EQ(platform::scaleChangesHandled(&plain), 0);
}

TEST(PlayerEvents, TextFieldsReportTypingNotSetText) {
    QWidget window;
    auto* field = new QLineEdit(&window);
    std::vector<QString> edits;
    platform::onPlayerTextEdit(field, [&](const QString& t) {
        edits.push_back(t);
        field->setText(t.toUpper());  // a handler writing back does not loop
    });
    field->setText(QStringLiteral("Quendal"));
    EXPECT_TRUE(edits.empty());
    field->clear();
    window.show();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("ab"));
    EXPECT_EQ(edits, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("Ab")}));
    EXPECT_EQ(field->text(), QStringLiteral("AB"));
}

TEST(PlayerEvents, ComboBoxesReportChoicesNotCurrentIndexSetByCode) {
    QWidget window;
    auto* box = new QComboBox(&window);
    box->addItems(
        {QStringLiteral("Hong Kong"), QStringLiteral("Shanghai"), QStringLiteral("Saigon")});
    std::vector<int> chosen;
    platform::onPlayerChoice(box, [&](int i) { chosen.push_back(i); });
    box->setCurrentIndex(2);
    EXPECT_TRUE(chosen.empty());
    window.show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(chosen, std::vector<int>{1});
}

}  // namespace

namespace {

// A window closed inside a handler lives until that handler returns; its timers' handlers
// no longer run meanwhile (they would act on a window the player closed).
TEST(PlayerEvents, AClosedWindowHearsNoMoreTicks) {
    platform::WindowSlot<QWidget> slot;
    QWidget& window = slot.get();
    auto* timer = new QTimer(&window);
    timer->setInterval(0);
    int ticks = 0;
    platform::onTick(timer, [&] { ++ticks; });
    window.show();
    timer->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 1000));
    const platform::HandlerScope closingHandler;
    window.close();
    ticks = 0;
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(ticks, 0);
}

}  // namespace
