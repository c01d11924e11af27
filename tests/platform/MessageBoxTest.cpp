#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/widgets/MainWindow.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/Sheet.h"

namespace {

TEST(MessageBox, ShowsThePlainTextWithOnePlainOKButton) {
    platform::setMessageBoxHandler({});
    platform::setMainWindow(nullptr);
    QString text;
    QStringList buttons;
    bool buttonIcon = true;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
            buttonIcon = !button->icon().isNull();
        }
        box->buttons().value(0)->click();
    });
    platform::messageBox("Storm, Quendal!\r<b>We made it!</b>");
    EXPECT_EQ(text, "Storm, Quendal!\n<b>We made it!</b>");
    EXPECT_EQ(buttons, QStringList{"OK"});
    EXPECT_FALSE(buttonIcon);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

// Waits until the window has the keyboard. (QWindow::isActive, which qWaitForWindowActive
// reads, counts a window as active while its transient parent has the keyboard.)
bool getsKeyboard(const QWidget* window) {
    return QTest::qWaitFor(
        [&] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

// A sheet with a text field and a default OK button.
class FieldSheet : public platform::Sheet {
  public:
    explicit FieldSheet(QWidget* parent) : platform::Sheet(QSize(300, 120), parent) {
        field = new QLineEdit(this);
        field->setGeometry(10, 10, 120, 22);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setGeometry(220, 90, 70, 22);
        QObject::connect(ok, &QPushButton::clicked, this, [this] { ++okPresses; });
        setDefaultButton(ok);
    }
    QLineEdit* field;
    int okPresses = 0;
};

// What the box stood on and what it was, read while it is open; Return dismisses it.
struct SeenBox {
    QPointer<QWidget> parent;
    QPoint centre;
    bool shown = false;
};

SeenBox showAndDismiss(const char* text) {
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.shown = true;
        seen.parent = box->parentWidget();
        seen.centre = box->frameGeometry().center();
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    platform::messageBox(text);
    return seen;
}

// Sheets within sheets, as many as the case asks for, on a registered main window.
class MessageBoxOverSheets : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        platform::setMessageBoxHandler({});
        main.resize(640, 480);
        platform::setMainWindow(&main);
        main.show();
        ASSERT_TRUE(getsKeyboard(&main));
        QWidget* under = &main;
        for (int depth = 0; depth < GetParam(); ++depth) {
            sheets.push_back(std::make_unique<FieldSheet>(under));
            sheets.back()->showWithin();
            ASSERT_TRUE(getsKeyboard(sheets.back().get()));
            under = sheets.back().get();
        }
    }
    void TearDown() override {
        while (!sheets.empty()) sheets.pop_back();
        platform::setMainWindow(nullptr);
    }

    QMainWindow main;
    std::vector<std::unique_ptr<FieldSheet>> sheets;
};

TEST_P(MessageBoxOverSheets, BelongsToTheTopSheetAndGivesItTheKeyboardBack) {
    FieldSheet& top = *sheets.back();
    top.field->setFocus();
    const SeenBox seen = showAndDismiss("We won\u00B4t loan you so much, Quendal!");
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.parent, &top);
    // Centred on it, as the framework centres a dialog on its parent.
    EXPECT_LE((seen.centre - top.frameGeometry().center()).manhattanLength(), 2);
    ASSERT_TRUE(getsKeyboard(&top));
    EXPECT_EQ(QApplication::focusWidget(), top.field);
    // Return reaches the window the player is in, wherever the keyboard is.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    EXPECT_EQ(top.okPresses, 1);
    for (const auto& sheet : sheets) {
        if (sheet.get() == &top) continue;
        EXPECT_EQ(sheet->okPresses, 0);
    }
}

// The sheet under it, or the main window, has the keyboard again.
TEST_P(MessageBoxOverSheets, AClosingSheetGivesTheKeyboardToTheWindowUnder) {
    FieldSheet& top = *sheets.back();
    top.close();
    QWidget* under = sheets.size() > 1 ? static_cast<QWidget*>(sheets.front().get()) : &main;
    ASSERT_TRUE(getsKeyboard(under));
    if (under == &main) return;
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    EXPECT_EQ(sheets.front()->okPresses, 1);
    EXPECT_EQ(top.okPresses, 0);
}

INSTANTIATE_TEST_SUITE_P(Depth, MessageBoxOverSheets, ::testing::Values(1, 2));

TEST(MessageBox, WithoutASheetBelongsToTheMainWindow) {
    platform::setMessageBoxHandler({});
    QMainWindow main;
    platform::setMainWindow(&main);
    main.show();
    ASSERT_TRUE(getsKeyboard(&main));
    const SeenBox seen = showAndDismiss("Cheat unknown.");
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.parent, &main);
    EXPECT_TRUE(getsKeyboard(&main));
    platform::setMainWindow(nullptr);
}

// The window manager writes the title in the frame's bar beside its buttons.
TEST(MessageBox, IsWiderThanItsTitle) {
    platform::setMessageBoxHandler({});
    platform::setMainWindow(nullptr);
    int width = 0;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        title = box->windowTitle();
        box->buttons().value(0)->click();
    });
    platform::messageBox("Cheat unknown.");
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    ASSERT_FALSE(title.isEmpty());
    // The title, and room for the frame's icon and three buttons of the bar's height.
    EXPECT_GE(width, metrics.horizontalAdvance(title) + 4 * metrics.height());
}

}  // namespace
