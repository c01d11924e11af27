#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAction>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "platform/widgets/Application.h"
#include "platform/widgets/DropDownButton.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/UpDownArrows.h"

// Every way of connecting a handler: a handler that throws is reported at the handler,
// the program goes on, and the control is left released.
namespace {

constexpr const char* kProblem = "An unexpected problem occurred: storm";

// A control with a signal of its own, as a port tile is.
class Tile : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
  signals:
    void pressed(int where);

  protected:
    void mousePressEvent(QMouseEvent*) override { emit pressed(7); }
};

class GuardedEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(platform::application(), nullptr);
        platform::setMessageBoxHandler([this](const std::string& t) { shown.push_back(t); });
    }
    void TearDown() override { platform::setMessageBoxHandler({}); }

    // The toolbar of a main window with one push button and one drop-down button.
    struct Bar {
        QMainWindow window;
        QToolBar* toolbar = new QToolBar(&window);
        QAction* push = toolbar->addAction(QStringLiteral("Ship"));
        QAction* dropDown = toolbar->addAction(QStringLiteral("Buy"));
        QMenu* menu = new QMenu(toolbar);
        QAction* entry = menu->addAction(QStringLiteral("Opium only\u2026"));

        Bar() {
            window.addToolBar(toolbar);
            window.setCentralWidget(new QWidget(&window));
            platform::attachDropDown(button(dropDown), menu);
            window.show();
        }
        QToolButton* button(QAction* item) const {
            return qobject_cast<QToolButton*>(toolbar->widgetForAction(item));
        }
        // Clicks the drop-down button and, inside the menu's own loop, its entry.
        void chooseEntry() {
            QTimer::singleShot(0, menu, [this] {
                const QPoint at = menu->actionGeometry(entry).center();
                QTest::mouseClick(menu, Qt::LeftButton, {}, at);
            });
            QTest::mouseClick(button(dropDown), Qt::LeftButton);
        }
    };

    std::vector<std::string> shown;
};

TEST_F(GuardedEvents, PushButtonsAndTheirOwnSignals) {
    QWidget window;
    auto* ok = new QPushButton(QStringLiteral("OK"), &window);
    auto* tile = new Tile(&window);
    tile->setGeometry(0, 30, 50, 20);
    int presses = 0;
    std::vector<int> tiles;
    platform::onPress(ok, [&] {
        ++presses;
        throw std::runtime_error("storm");
    });
    platform::onEvent(tile, &Tile::pressed, [&](int where) {
        tiles.push_back(where);
        throw std::runtime_error("storm");
    });
    window.show();
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(ok, Qt::LeftButton);
        QTest::mouseClick(tile, Qt::LeftButton);
        EXPECT_FALSE(ok->isDown());
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(tiles, (std::vector<int>{7, 7}));
    EXPECT_EQ(shown, std::vector<std::string>(4, kProblem));
}

TEST_F(GuardedEvents, HandlersMayTakeTheSignalsArgumentsOrNone) {
    QWidget window;
    auto* tile = new Tile(&window);
    int none = 0;
    int given = 0;
    platform::onEvent(tile, &Tile::pressed, [&] { ++none; });
    platform::onEvent(tile, &Tile::pressed, [&](int where) { given = where; });
    emit tile->pressed(3);
    EXPECT_EQ(none, 1);
    EXPECT_EQ(given, 3);
    EXPECT_TRUE(shown.empty());
}

TEST_F(GuardedEvents, ArrowsAreReleasedAfterAThrowingHandler) {
    QWidget window;
    auto* arrows = new platform::UpDownArrows(&window);
    arrows->setGeometry(0, 0, 13, 23);
    int ups = 0;
    platform::onEvent(arrows, &platform::UpDownArrows::up, [&] {
        ++ups;
        throw std::runtime_error("storm");
    });
    window.show();
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(6, 3));
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(6, 3));
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(shown, std::vector<std::string>(2, kProblem));
    // Released: the upper half is drawn like the lower one again.
    const QImage face = arrows->grab().toImage();
    EXPECT_EQ(face.pixel(6, 2), face.pixel(6, 20));
}

TEST_F(GuardedEvents, TimerTicksGoOnAfterAThrowingTick) {
    QTimer timer;
    timer.setInterval(1);
    int ticks = 0;
    platform::onTick(&timer, [&] {
        if (++ticks == 3) timer.stop();
        throw std::runtime_error("storm");
    });
    timer.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 3; }, 2000));
    EXPECT_EQ(shown, std::vector<std::string>(3, kProblem));
}

TEST_F(GuardedEvents, AToolbarButtonsHandlerRunsAfterTheClickWithTheButtonReleased) {
    Bar bar;
    std::vector<bool> downWhenRun;
    bool clickReturned = false;
    std::vector<bool> afterClick;
    platform::onChosen(bar.push, [&] {
        downWhenRun.push_back(bar.button(bar.push)->isDown());
        afterClick.push_back(clickReturned);
        throw std::runtime_error("storm");
    });
    QTest::mouseClick(bar.button(bar.push), Qt::LeftButton);
    clickReturned = true;
    EXPECT_TRUE(downWhenRun.empty());  // not inside the click
    QTest::qWait(0);
    EXPECT_EQ(downWhenRun, std::vector<bool>{false});
    EXPECT_EQ(afterClick, std::vector<bool>{true});
    EXPECT_EQ(shown, std::vector<std::string>{kProblem});
    // The program goes on: the button works again.
    QTest::mouseClick(bar.button(bar.push), Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(downWhenRun.size(), 2u);
}

TEST_F(GuardedEvents, ADropDownEntryRunsAfterItsMenuHasClosed) {
    Bar bar;
    bool menuLoopReturned = false;
    std::vector<std::string> runs;
    platform::onMenuEntry(bar.menu, [&](QAction* chosen) {
        EXPECT_TRUE(menuLoopReturned);
        EXPECT_FALSE(bar.menu->isVisible());
        EXPECT_FALSE(bar.button(bar.dropDown)->isDown());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        runs.push_back(chosen->text().toStdString());
        throw std::runtime_error("storm");
    });
    bar.chooseEntry();
    menuLoopReturned = true;
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !runs.empty(); }, 2000));
    EXPECT_EQ(runs, std::vector<std::string>{"Opium only\u2026"});
    EXPECT_EQ(shown, std::vector<std::string>{kProblem});
    // The program goes on: the menu opens and chooses again.
    menuLoopReturned = false;
    bar.chooseEntry();
    menuLoopReturned = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs.size() == 2; }, 2000));
    EXPECT_EQ(shown.size(), 2u);
}

// Once its menu has closed, a drop-down button looks released: neither down nor hovered
// while the pointer is elsewhere (on X11 the pointer's leaving goes to the popup, and
// the button kept its hover look), still hovered while the pointer is on it.
TEST_F(GuardedEvents, ADropDownButtonLooksReleasedOnceItsMenuHasClosed) {
    Bar bar;
    QToolButton* button = bar.button(bar.dropDown);
    const auto hovered = [button] {
        QStyleOption option;
        option.initFrom(button);
        return (option.state & QStyle::State_MouseOver) != 0;
    };
    int runs = 0;
    platform::onMenuEntry(bar.menu, [&](QAction*) { ++runs; });
    struct Case {
        QPoint pointer;  // in the button's coordinates
        bool stillHovered;
    };
    const Case cases[] = {{{-40, 200}, false}, {button->rect().center(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stillHovered);
        QCursor::setPos(button->mapToGlobal(c.pointer));
        // The hover the press gave the button, whose leaving X11 never delivers.
        button->setAttribute(Qt::WA_UnderMouse, true);
        bar.chooseEntry();
        EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));
        runs = 0;
        EXPECT_FALSE(button->isDown());
        EXPECT_EQ(hovered(), c.stillHovered);
    }
}

TEST_F(GuardedEvents, AnEntryTriggeredByCodeRunsAfterTheCurrentEvent) {
    QMenu menu;
    QAction* entry = menu.addAction(QStringLiteral("Manila"));
    std::vector<QAction*> runs;
    platform::onMenuEntry(&menu, [&](QAction* chosen) { runs.push_back(chosen); });
    entry->trigger();
    EXPECT_TRUE(runs.empty());
    QTest::qWait(0);
    EXPECT_EQ(runs, std::vector<QAction*>{entry});
    // An entry deleted before its turn is dropped.
    entry->trigger();
    delete entry;
    QTest::qWait(0);
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(GuardedEvents, RunLaterRunsOnceGuardedAndNotAfterItsContextIsGone) {
    auto* context = new QObject;
    int runs = 0;
    platform::runLater(context, [&] {
        ++runs;
        throw std::runtime_error("storm");
    });
    EXPECT_EQ(runs, 0);
    QTest::qWait(0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(shown, std::vector<std::string>{kProblem});
    platform::runLater(context, [&] { ++runs; });
    delete context;
    QTest::qWait(0);
    EXPECT_EQ(runs, 1);
}

}  // namespace

#include "GuardedEventsTest.moc"
