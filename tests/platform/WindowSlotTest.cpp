/*
 * Tests WindowSlot, whose get() builds a window on first use, either by default construction or
 * through a given factory; find() only reports the window and never builds one. Closing the window
 * by close(), accept(), reject() or done() empties the slot at once, while the window itself is
 * deleted later, so the next get() builds a fresh one. flushDeletes() runs those deletions on
 * demand, and static counters show how many windows were built and destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/WindowLifetime.h"
#include "platform/widgets/WindowSlot.h"

namespace {

// Delivers posted DeferredDelete events for every object now, so windows scheduled with
// deleteLater are destroyed here without an event loop running.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The counters are static and so shared by every instance; refuseClose makes closeEvent ignore the
// event, which makes close() return false.
class PlainWindow : public QWidget {
  public:
    PlainWindow() { ++built; }
    ~PlainWindow() override { ++destroyed; }
    bool refuseClose = false;
    static inline int built = 0;
    static inline int destroyed = 0;

  protected:
    void closeEvent(QCloseEvent* event) override {
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }
};

class WindowSlotTest : public ::testing::Test {
  protected:
    // Reset before each test, since the static counters would otherwise carry over from earlier
    // tests.
    void SetUp() override {
        PlainWindow::built = 0;
        PlainWindow::destroyed = 0;
    }
    void TearDown() override {
        // A window still in the slot is closed so the slot lets it go and flushDeletes destroys it
        // before the next test.
        if (PlainWindow* open = slot.find()) open->close();
        flushDeletes();
    }
    platform::WindowSlot<PlainWindow> slot;
};

TEST_F(WindowSlotTest, GetCreatesOnceAndFindNeverCreates) {
    EXPECT_EQ(slot.find(), nullptr);
    EXPECT_EQ(PlainWindow::built, 0);
    PlainWindow& first = slot.get();
    EXPECT_EQ(&slot.get(), &first);
    EXPECT_EQ(slot.find(), &first);
    EXPECT_EQ(PlainWindow::built, 1);
}

TEST_F(WindowSlotTest, ClosingReleasesAtOnceAndDeletesLater) {
    QPointer<PlainWindow> first = &slot.get();
    first->show();
    EXPECT_TRUE(first->close());
    EXPECT_EQ(slot.find(), nullptr);
    EXPECT_FALSE(first.isNull());  // not yet: deleteLater
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(PlainWindow::destroyed, 1);
    // The emptied slot builds anew: built goes from 1 to 2 while the first window is already gone.
    EXPECT_NE(&slot.get(), nullptr);
    EXPECT_EQ(PlainWindow::built, 2);
}

TEST_F(WindowSlotTest, ClosingAHiddenWindowReleasesItToo) {
    QPointer<PlainWindow> first = &slot.get();
    first->close();
    EXPECT_EQ(slot.find(), nullptr);
    flushDeletes();
    EXPECT_TRUE(first.isNull());
}

TEST_F(WindowSlotTest, RefusedCloseKeepsTheWindow) {
    PlainWindow& first = slot.get();
    first.refuseClose = true;
    first.show();
    EXPECT_FALSE(first.close());
    EXPECT_EQ(slot.find(), &first);
    flushDeletes();
    EXPECT_EQ(PlainWindow::destroyed, 0);
    // Cleared so that TearDown's close is accepted and the window is released and deleted.
    first.refuseClose = false;
}

TEST_F(WindowSlotTest, HidingIsNotClosing) {
    PlainWindow& first = slot.get();
    first.show();
    first.hide();
    EXPECT_EQ(slot.find(), &first);
}

TEST_F(WindowSlotTest, WindowClosedInsideItsOwnHandlerLeavesTheAccessorAtOnce) {
    PlainWindow& first = slot.get();
    auto* button = new QPushButton(&first);
    bool sawNewWindow = false;
    bool oldStillAlive = false;
    QObject::connect(button, &QPushButton::clicked, &first, [&] {
        first.close();
        EXPECT_EQ(slot.find(), nullptr);
        PlainWindow& second = slot.get();
        sawNewWindow = &second != &first;
        // Still running inside the old window's handler: it must not be gone.
        oldStillAlive = first.objectName().isEmpty();
    });
    first.show();
    QPointer<PlainWindow> old = &first;
    // click() runs the handler before it returns, so both flags are set here; the old window lasts
    // until flushDeletes.
    button->click();
    EXPECT_TRUE(sawNewWindow);
    EXPECT_TRUE(oldStillAlive);
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(slot.find(), nullptr);
    EXPECT_EQ(PlainWindow::built, 2);
}

TEST_F(WindowSlotTest, ClosingAgainDoesNotReleaseTheNewWindow) {
    PlainWindow& first = slot.get();
    first.close();
    PlainWindow& second = slot.get();
    // The stale window no longer belongs to the slot, so its second close must leave the new
    // window in place.
    first.close();  // closing it again has no effect
    EXPECT_EQ(slot.find(), &second);
}

class ModalSheet : public platform::Sheet {
  public:
    ModalSheet() : platform::Sheet(QSize(200, 100)) {
        ok = new QPushButton(QStringLiteral("OK"), this);
        setDefaultButton(ok);
        ++built;
    }
    ~ModalSheet() override { ++destroyed; }
    QPushButton* ok;
    static inline int built = 0;
    static inline int destroyed = 0;
};

TEST(WindowSlotDialog, AModalSheetClosedByItsButtonIsReleasedAndDeleted) {
    platform::WindowSlot<ModalSheet> sheets;
    // Reset here because the sheet counters are static and shared with any earlier test.
    ModalSheet::built = ModalSheet::destroyed = 0;
    ModalSheet& sheet = sheets.get();
    bool releasedInHandler = false;
    QObject::connect(sheet.ok, &QPushButton::clicked, &sheet, [&] {
        sheet.accept();
        releasedInHandler = sheets.find() == nullptr;
    });
    // Queued with zero delay so the click happens inside showModal's event loop; tying it to
    // sheet.ok drops the call if the button is destroyed first.
    QTimer::singleShot(0, sheet.ok, [&] { sheet.ok->click(); });
    sheet.showModal();  // returns once the handler closed it
    EXPECT_TRUE(releasedInHandler);
    EXPECT_EQ(sheets.find(), nullptr);
    flushDeletes();
    EXPECT_EQ(ModalSheet::destroyed, 1);
}

TEST(WindowSlotDialog, RejectAndDoneReleaseADialog) {
    platform::WindowSlot<QDialog> dialogs;
    QPointer<QDialog> first = &dialogs.get();
    first->show();
    // reject() and done() end a dialog as accept() does, and each empties the slot; the second
    // get() therefore builds a separate dialog.
    first->reject();
    EXPECT_EQ(dialogs.find(), nullptr);
    QPointer<QDialog> second = &dialogs.get();
    EXPECT_NE(first.data(), second.data());
    second->done(5);
    EXPECT_EQ(dialogs.find(), nullptr);
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST(WindowSlotDialog, FactoryBuildsWindowsWithArguments) {
    int made = 0;
    platform::WindowSlot<QWidget> slot([&made] {
        ++made;
        auto* w = new QWidget();
        w->setObjectName(QStringLiteral("Made"));
        return w;
    });
    // The object name proves the window came from the factory, and made shows it ran once for one
    // build.
    EXPECT_EQ(slot.get().objectName(), QStringLiteral("Made"));
    EXPECT_EQ(made, 1);
    slot.get().close();
    flushDeletes();
}

// A window class whose only constructor takes an argument.
class Titled : public QWidget {
  public:
    explicit Titled(const QString& title) { setWindowTitle(title); }
};

TEST(WindowSlotDialog, FactoryServesAClassWithoutDefaultConstructor) {
    int made = 0;
    platform::WindowSlot<Titled> slot([&made] {
        ++made;
        return new Titled(QStringLiteral("Hints"));
    });
    Titled& first = slot.get();
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Hints"));
    EXPECT_EQ(&slot.get(), &first);
    EXPECT_EQ(made, 1);
    first.show();
    first.close();
    EXPECT_EQ(slot.find(), nullptr);
    // After the close, get() calls the factory again, raising made to 2; this window is closed at
    // once so flushDeletes clears both.
    slot.get().close();
    EXPECT_EQ(made, 2);
    flushDeletes();
}

}  // namespace

namespace {

// A message box, dismissed once shown: its modal loop runs posted events, deferred
// deletions among them.
void runModalLoop() {
    // Queued with zero delay, the close runs inside the message box's own loop and dismisses
    // whichever modal widget is active, letting messageBox return.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    platform::messageBox("A message");
}

// A handler closes its own window, runs a modal loop and then reads the window: the window
// outlives every loop of that handler, nested handlers and their loops included, and is
// deleted once the outermost handler has returned. Both ways a press arrives: an event
// (the keyboard's Space) and a signal alone (click(), outside any event).
TEST_F(WindowSlotTest, WindowClosedByItsHandlerOutlivesTheLoopsItRuns) {
    // Each pass takes a new window from the slot, because the previous pass closed its window; two
    // passes give destroyed == 2.
    for (const bool byEvent : {true, false}) {
        SCOPED_TRACE(byEvent ? "by an event" : "by a signal alone");
        PlainWindow& window = slot.get();
        auto* button = new QPushButton(&window);
        auto* inner = new QPushButton(&window);
        QPointer<PlainWindow> self = &window;
        std::vector<bool> alive;
        platform::onPress(inner, [&] {
            runModalLoop();
            alive.push_back(!self.isNull());
        });
        platform::onPress(button, [&] {
            window.close();
            runModalLoop();
            alive.push_back(!self.isNull());
            inner->click();  // a nested handler and its loop
            runModalLoop();
            alive.push_back(!self.isNull());
            // Still inside the outer handler, so a handler scope is open.
            EXPECT_TRUE(platform::HandlerScope::anyOpen());
        });
        window.show();
        if (byEvent) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            button->click();
        }
        EXPECT_EQ(alive, std::vector<bool>({true, true, true}));
        // With the outermost handler returned no scope remains open, and the next flushDeletes
        // destroys the window.
        EXPECT_FALSE(platform::HandlerScope::anyOpen());
        flushDeletes();
        EXPECT_TRUE(self.isNull());
    }
    EXPECT_EQ(PlainWindow::destroyed, 2);
}

}  // namespace
