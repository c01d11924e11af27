#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

#include "platform/core/Environment.h"
#include "platform/widgets/DesktopQueries.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/WindowSlot.h"
#include "support/WindowManagerClose.h"

namespace {

// A small sheet as the windows build them: OK, Cancel, another button and a field.
class TestSheet : public platform::Sheet {
  public:
    explicit TestSheet(bool withDefault = true, bool withCancel = true)
        : platform::Sheet(QSize(300, 157)) {
        field = new QLineEdit(this);
        other = new QPushButton(QStringLiteral("Other"), this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        connect(ok, &QPushButton::clicked, this, [this] {
            ++okPresses;
            optionAtOk = platform::optionKeyDown();
        });
        connect(cancel, &QPushButton::clicked, this, [this] {
            ++cancelPresses;
            close();
        });
        connect(other, &QPushButton::clicked, this, [this] { ++otherPresses; });
        if (withDefault) setDefaultButton(ok);
        if (withCancel) setCancelButton(cancel);
    }
    QLineEdit* field;
    QPushButton* other;
    QPushButton* ok;
    QPushButton* cancel;
    int okPresses = 0;
    int cancelPresses = 0;
    int otherPresses = 0;
    bool optionAtOk = false;
};

using quendal_test::windowManagerClose;

TEST(Sheet, HasTheFixedContentSizeAndNoAutoDefaultButtons) {
    TestSheet sheet;
    sheet.show();
    EXPECT_EQ(sheet.size(), QSize(300, 157));
    EXPECT_EQ(sheet.minimumSize(), QSize(300, 157));
    EXPECT_EQ(sheet.maximumSize(), QSize(300, 157));
    for (QPushButton* b : {sheet.ok, sheet.cancel, sheet.other}) EXPECT_FALSE(b->autoDefault());
    EXPECT_TRUE(sheet.ok->isDefault());
    EXPECT_EQ(sheet.defaultButton(), sheet.ok);
    EXPECT_EQ(sheet.cancelButton(), sheet.cancel);
}

TEST(Sheet, IsAttachedToTheRegisteredMainWindow) {
    QWidget main;
    platform::setMainWindow(&main);
    {
        TestSheet sheet;
        EXPECT_EQ(sheet.parentWidget(), &main);
        EXPECT_TRUE(sheet.isWindow());
    }
    platform::setMainWindow(nullptr);
    TestSheet loose;
    EXPECT_EQ(loose.parentWidget(), nullptr);
}

TEST(Sheet, ReturnAndEnterPressTheDefaultButton) {
    TestSheet sheet;
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Return);
    QTest::keyClick(&sheet, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(sheet.field, Qt::Key_Return);  // from the text field
    EXPECT_EQ(sheet.okPresses, 3);
    EXPECT_EQ(sheet.cancelPresses, 0);
    EXPECT_TRUE(sheet.isVisible());
}

TEST(Sheet, ReturnOnAnotherFocusedButtonStillPressesOnlyTheDefault) {
    TestSheet sheet;
    sheet.show();
    sheet.other->setFocus();
    QTest::keyClick(sheet.other, Qt::Key_Return);
    EXPECT_EQ(sheet.okPresses, 1);
    EXPECT_EQ(sheet.otherPresses, 0);
}

// A radio button as some desktop styles make it: Return pushes it down and its release
// clicks it, as Space does everywhere.
class ReturnTakingRadio : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return) return setDown(true);
        QRadioButton::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return && isDown()) return click();
        QRadioButton::keyReleaseEvent(event);
    }
};

TEST(Sheet, ReturnPressesTheDefaultBeforeAFocusedControlThatWouldTakeIt) {
    TestSheet sheet;
    auto* group = new QWidget(&sheet);  // controls sit in groups of their own
    auto* radio = new ReturnTakingRadio(QStringLiteral("One"), group);
    auto* editor = new QPlainTextEdit(&sheet);
    sheet.show();
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Return);
    QTest::keyClick(radio, Qt::Key_Enter, Qt::KeypadModifier | Qt::AltModifier);
    EXPECT_EQ(sheet.okPresses, 2);
    EXPECT_TRUE(sheet.optionAtOk);
    EXPECT_FALSE(radio->isChecked());
    EXPECT_FALSE(radio->isDown());
    QTest::keyClick(radio, Qt::Key_Space);  // other keys still reach it
    EXPECT_TRUE(radio->isChecked());
    // An editor of several lines keeps Return for its line breaks.
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(sheet.okPresses, 2);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("\n"));
    // A hidden sheet takes nobody's keys.
    sheet.hide();
    QLineEdit outside;
    outside.show();
    QTest::keyClick(&outside, Qt::Key_Return);
    QTest::keyClick(radio, Qt::Key_Return);
    EXPECT_EQ(sheet.okPresses, 2);
}

TEST(Sheet, ReturnWithoutADefaultButtonDoesNothing) {
    TestSheet sheet(false, true);
    sheet.show();
    sheet.other->setFocus();
    QTest::keyClick(&sheet, Qt::Key_Return);
    QTest::keyClick(sheet.other, Qt::Key_Return);
    EXPECT_EQ(sheet.okPresses + sheet.otherPresses + sheet.cancelPresses, 0);
    EXPECT_TRUE(sheet.isVisible());
}

TEST(Sheet, ADisabledOrHiddenDefaultIsNotPressed) {
    TestSheet sheet;
    sheet.show();
    sheet.ok->setEnabled(false);
    QTest::keyClick(&sheet, Qt::Key_Return);
    sheet.ok->setEnabled(true);
    sheet.ok->hide();
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(sheet.okPresses, 0);
}

TEST(Sheet, EscapePressesTheCancelButton) {
    TestSheet sheet;
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_EQ(sheet.cancelPresses, 1);
    EXPECT_FALSE(sheet.isVisible());  // the cancel handler closed it
}

TEST(Sheet, EscapeWithoutACancelButtonIsIgnored) {
    TestSheet sheet(true, false);
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_EQ(sheet.cancelPresses, 0);
    EXPECT_TRUE(sheet.isVisible());
}

TEST(Sheet, EscapeOnADisabledCancelIsIgnored) {
    TestSheet sheet;
    sheet.show();
    sheet.cancel->setEnabled(false);
    sheet.cancel->hide();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_EQ(sheet.cancelPresses, 0);
    EXPECT_TRUE(sheet.isVisible());
}

TEST(Sheet, WindowManagerClosePressesCancel) {
    TestSheet sheet;
    sheet.show();
    windowManagerClose(&sheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.cancelPresses, 1);
    EXPECT_FALSE(sheet.isVisible());
}

// The press the window manager's close stands for comes after the event; a sheet the
// player closed meanwhile (OK in the same pass) is not pressed again.
TEST(Sheet, WindowManagerCloseOfASheetClosedMeanwhilePressesNothing) {
    TestSheet sheet;
    sheet.show();
    windowManagerClose(&sheet);
    sheet.accept();
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.cancelPresses, 0);
}

TEST(Sheet, WindowManagerCloseWithoutCancelIsIgnored) {
    TestSheet sheet(true, false);
    sheet.show();
    windowManagerClose(&sheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.cancelPresses, 0);
    EXPECT_TRUE(sheet.isVisible());
}

// Windows live in slots, whose watcher re-sends the close event to see whether it
// was taken; the window manager's close must still read as the window manager's.
TEST(Sheet, WindowManagerCloseWithoutCancelIsIgnoredForASheetInASlot) {
    platform::WindowSlot<TestSheet> slot([] { return new TestSheet(true, false); });
    TestSheet& sheet = slot.get();
    sheet.show();
    windowManagerClose(&sheet);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(slot.find(), &sheet);
    sheet.close();  // by code it closes, and leaves its slot
    EXPECT_EQ(slot.find(), nullptr);
}

TEST(Sheet, CodeClosesASheetWithoutCancel) {
    TestSheet sheet(true, false);
    sheet.show();
    EXPECT_TRUE(sheet.close());
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.cancelPresses, 0);
}

// A window that overrides both rules.
class OverridingSheet : public TestSheet {
  public:
    int returns = 0;
    int cancels = 0;

  protected:
    void pressDefault() override { ++returns; }
    void pressCancel() override { ++cancels; }
};

TEST(Sheet, AWindowMayOverrideBothRules) {
    OverridingSheet sheet;
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Return);
    QTest::keyClick(&sheet, Qt::Key_Escape);
    windowManagerClose(&sheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.returns, 1);
    EXPECT_EQ(sheet.cancels, 2);
    EXPECT_EQ(sheet.okPresses + sheet.cancelPresses, 0);
    EXPECT_TRUE(sheet.isVisible());
}

// A sheet without a cancel button whose close box still closes it; Escape stays
// with the cancel rule.
class CloseBoxSheet : public TestSheet {
  public:
    CloseBoxSheet() : TestSheet(true, false) {}
    int closeBoxes = 0;

  protected:
    void pressCloseBox() override {
        ++closeBoxes;
        close();
    }
};

TEST(Sheet, AWindowMayGiveTheCloseBoxARuleOfItsOwn) {
    CloseBoxSheet sheet;
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_TRUE(sheet.isVisible());
    windowManagerClose(&sheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.closeBoxes, 1);
    EXPECT_FALSE(sheet.isVisible());
}

TEST(Sheet, ShownWithinItsParentItBlocksWithoutWaiting) {
    QWidget parent;
    parent.show();
    auto* sheet = new platform::Sheet(QSize(100, 50), &parent);
    sheet->showWithin();  // returns at once
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    sheet->close();
    TestSheet lone;
    lone.setParent(nullptr);
    lone.showWithin();
    EXPECT_EQ(lone.windowModality(), Qt::ApplicationModal);
}

// The Option key is Alt or Shift: Alt+Return, Shift+Return (also in a text field) and
// Alt+Shift+Return press the default button with it down.
TEST(Sheet, OptionReturnPressesTheDefaultWithTheOptionKeyDown) {
    platform::installDesktopQueries();
    for (const Qt::KeyboardModifiers option :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::AltModifier | Qt::ShiftModifier}) {
        SCOPED_TRACE(option.toInt());
        TestSheet sheet;
        sheet.show();
        QTest::keyClick(&sheet, Qt::Key_Return, option);
        EXPECT_EQ(sheet.okPresses, 1);
        EXPECT_TRUE(sheet.optionAtOk);
        QTest::keyClick(&sheet, Qt::Key_Enter, option | Qt::KeypadModifier);
        EXPECT_EQ(sheet.okPresses, 2);
        EXPECT_TRUE(sheet.optionAtOk);
        sheet.field->setFocus();
        QTest::keyClick(sheet.field, Qt::Key_Return, option);
        EXPECT_EQ(sheet.okPresses, 3);
        EXPECT_TRUE(sheet.optionAtOk);
        // The Option key is read at the moment: a plain Return finds it up.
        QTest::keyClick(&sheet, Qt::Key_Return);
        EXPECT_EQ(sheet.okPresses, 4);
        EXPECT_FALSE(sheet.optionAtOk);
        // Shift still types capitals into the field, and presses nothing.
        sheet.field->clear();
        QTest::keyClick(sheet.field, 'Q', Qt::ShiftModifier);
        QTest::keyClicks(sheet.field, QStringLiteral("uendal"));
        EXPECT_EQ(sheet.field->text(), QStringLiteral("Quendal"));
        EXPECT_EQ(sheet.okPresses, 4);
    }
    EXPECT_FALSE(platform::optionKeyDown());
}

// A quick Shift+Return is often handled after the keyboard has let go of Shift: the key
// event's own modifiers count.
TEST(Sheet, OptionReturnCountsAsTheOptionKeyWhenTheKeyIsUpAlready) {
    platform::setOptionKeyQuery([] { return false; });
    for (const Qt::KeyboardModifier option : {Qt::AltModifier, Qt::ShiftModifier}) {
        TestSheet sheet;
        sheet.show();
        QTest::keyClick(&sheet, Qt::Key_Return, option);
        EXPECT_EQ(sheet.okPresses, 1);
        EXPECT_TRUE(sheet.optionAtOk);
        EXPECT_FALSE(platform::optionKeyDown());  // only while the key's handler runs
        QTest::keyClick(&sheet, Qt::Key_Return);
        EXPECT_FALSE(sheet.optionAtOk);
    }
    platform::setOptionKeyQuery({});
}

TEST(Sheet, OtherModifiersLeaveReturnAndEscapeAlone) {
    TestSheet sheet;
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&sheet, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(sheet.okPresses + sheet.cancelPresses, 0);
    EXPECT_TRUE(sheet.isVisible());
}

TEST(Sheet, StandsCentredOnTheMainWindowBelowItsToolbarAtEveryWidth) {
    QMainWindow main;
    main.addToolBar(QStringLiteral("Bar"))->addAction(QStringLiteral("Buy"));
    auto* content = new QWidget;
    content->setFixedSize(595, 374);
    main.setCentralWidget(content);
    main.move(100, 120);
    main.show();
    platform::setMainWindow(&main);
    TestSheet sheet;
    sheet.show();
    const int top = content->mapToGlobal(QPoint(0, 0)).y();
    EXPECT_GT(top, main.geometry().top());  // below the toolbar
    const int left = main.geometry().left();
    EXPECT_EQ(sheet.frameGeometry().top(), top);
    EXPECT_EQ(sheet.geometry().left(), left + (main.width() - 300) / 2);
    // A sheet that takes another width as it opens stays centred.
    sheet.setFixedSize(450, 157);
    EXPECT_EQ(sheet.frameGeometry().top(), top);
    EXPECT_EQ(sheet.geometry().left(), left + (main.width() - 450) / 2);
    EXPECT_EQ(platform::sheetPosition(&main, 630, 22),
              QPoint(left + (main.width() - 630) / 2, top + 22));
    platform::setMainWindow(nullptr);
}

TEST(Sheet, WiderThanItsWindowStaysOnTheScreenWhereTheScreenHasRoom) {
    QMainWindow main;
    auto* content = new QWidget;
    content->setFixedSize(595, 374);
    main.setCentralWidget(content);
    main.show();
    const QRect screen = main.screen()->availableGeometry();
    ASSERT_GE(screen.width(), 700);
    const int right = screen.left() + screen.width();
    constexpr int centred = -1;
    struct Case {
        int mainLeft, sheetWidth, sheetLeft;
    };
    for (const Case& c : {
             Case{screen.left(), 700, screen.left()},  // centred, it would stand off the left
             Case{right - 595, 700, right - 700},      // and off the right
             Case{screen.left() + 100, 595, centred},  // room enough
             // Wider than the screen: no place shows it whole.
             Case{screen.left(), screen.width() + 100, centred},
         }) {
        SCOPED_TRACE(c.sheetWidth);
        main.move(c.mainLeft, 120);
        const int top = content->mapToGlobal(QPoint(0, 0)).y();
        const int left = c.sheetLeft != centred
                             ? c.sheetLeft
                             : main.geometry().left() + (main.width() - c.sheetWidth) / 2;
        EXPECT_EQ(platform::sheetPosition(&main, c.sheetWidth, 22), QPoint(left, top + 22));
    }
}

}  // namespace
