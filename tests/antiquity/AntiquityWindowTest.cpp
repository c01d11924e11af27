/*
 * Connects the antiquity tests to the real windows. WindowShell records each modal, window or
 * refresh request and then forwards it to the shell's openers. registerAntiquityWindows installs
 * those openers in the fixture's constructor, after the App has been given this shell. The helpers
 * build SheetPlayer acts that drive a shown sheet by keys, and the destructor closes every
 * top-level widget and flushes deferred deletes so no window outlives its test.
 */
#include "AntiquityWindowTest.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "antiquity/Jahresberichtsfenster.h"
#include "antiquity/ZebDialogfenster.h"
#include "antiquity/ZebMsgfenster.h"
#include "antiquity/ZebulorAdviseWindow.h"
#include "antiquity/ZebulorDialogFenster.h"
#include "antiquity/ZebulorEndfenster.h"
#include "antiquity/ZebulorSpielfenster.h"
#include "antiquity/ZebulorStartfenster.h"
#include "antiquity/ZufallswortFenster.h"
#include "shell/WindowOpeners.h"

void registerAntiquityWindows();

namespace antiquity_test {

void WindowShell::showModal(Window window) {
    shown.push_back(window);
    // The request is recorded before the window opens, so the list holds it even when no opener
    // exists; the expectation then fails the test.
    EXPECT_TRUE(shell::openModal(window));
}

void WindowShell::showWindow(Window window) {
    windows.push_back(window);
    EXPECT_TRUE(shell::openWindow(window));
}

void WindowShell::refreshWindow(Window window) {
    refreshed.push_back(window);
    shell::refreshWindow(window);
}

// The SheetPlayer leaves these four windows alone, because the tests press them directly.
bool AntiquityWindowTest::isPressedByTheTest(const QWidget& window) {
    return qobject_cast<const ZebulorSpielfenster*>(&window) ||
           qobject_cast<const ZebDialogfenster*>(&window) ||
           qobject_cast<const ZebulorEndfenster*>(&window) ||
           qobject_cast<const ZebulorStartfenster*>(&window);
}

AntiquityWindowTest::AntiquityWindowTest() {
    app.setShell(&windows);
    registerAntiquityWindows();
}

AntiquityWindowTest::~AntiquityWindowTest() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
    releaseClosedWindows();
}

quendal_test::SheetPlayer::Act AntiquityWindowTest::answer(const char* text) {
    return [text](QWidget& sheet) {
        auto* dialog = qobject_cast<ZebulorDialogFenster*>(&sheet);
        // An ASSERT inside a void lambda ends only this act; the object name in the message says
        // which sheet came instead.
        ASSERT_NE(dialog, nullptr) << sheet.objectName().toStdString();
        QTest::keyClicks(&dialog->EditField1(), text);
        QTest::keyClick(dialog, Qt::Key_Return);
    };
}

quendal_test::SheetPlayer::Act AntiquityWindowTest::pressDefault() {
    return [](QWidget& sheet) { QTest::keyClick(&sheet, Qt::Key_Return); };
}

void AntiquityWindowTest::releaseClosedWindows() {
    // Runs the pending DeferredDelete events now, so windows closed with deferred deletion are
    // destroyed before the next step instead of on a later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace antiquity_test
