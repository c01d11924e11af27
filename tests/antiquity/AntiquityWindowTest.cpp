#include "AntiquityWindowTest.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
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

SheetPlayer::SheetPlayer() {
    qApp->installEventFilter(this);
}

SheetPlayer::~SheetPlayer() {
    qApp->removeEventFilter(this);
}

bool SheetPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Sheets the game waits for; the play window, the question and the end window the
    // tests press themselves.
    if (!widget || !widget->isWindow() || widget->windowModality() == Qt::NonModal) return false;
    if (qobject_cast<ZebulorSpielfenster*>(widget) || qobject_cast<ZebDialogfenster*>(widget) ||
        qobject_cast<ZebulorEndfenster*>(widget) || qobject_cast<ZebulorStartfenster*>(widget))
        return false;
    const QPointer<QWidget> sheet(widget);
    std::function<void(QWidget*)> step;
    if (!steps.empty()) {
        step = std::move(steps.front());
        steps.pop_front();
    }
    QMetaObject::invokeMethod(
        this,
        [sheet, step] {
            if (!sheet) return;
            if (step) {
                step(sheet);
            } else {
                ADD_FAILURE() << "no step for " << sheet->objectName().toStdString();
                sheet->close();
            }
        },
        Qt::QueuedConnection);
    return false;
}

AntiquityWindowTest::AntiquityWindowTest() {
    app.setShell(&windows);
    registerAntiquityWindows();
}

AntiquityWindowTest::~AntiquityWindowTest() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
    releaseClosedWindows();
}

std::function<void(QWidget*)> AntiquityWindowTest::answer(const char* text) {
    return [text](QWidget* sheet) {
        auto* dialog = qobject_cast<ZebulorDialogFenster*>(sheet);
        ASSERT_NE(dialog, nullptr) << sheet->objectName().toStdString();
        QTest::keyClicks(&dialog->EditField1(), text);
        QTest::keyClick(dialog, Qt::Key_Return);
    };
}

std::function<void(QWidget*)> AntiquityWindowTest::pressDefault() {
    return [](QWidget* sheet) { QTest::keyClick(sheet, Qt::Key_Return); };
}

void AntiquityWindowTest::releaseClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace antiquity_test
