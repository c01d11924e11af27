/*
 * Watches every Show event in the application and hands each modal top-level window, unless letBe
 * claims it, to the next scripted act, counting it in sheetsShown. Acts are used up front to back,
 * one per sheet shown.
 */
#include "support/SheetPlayer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace quendal_test {

SheetPlayer::SheetPlayer(std::function<bool(const QWidget&)> letBe) : letBe_(std::move(letBe)) {
    qApp->installEventFilter(this);
}

SheetPlayer::~SheetPlayer() {
    qApp->removeEventFilter(this);
}

bool SheetPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || widget->windowModality() == Qt::NonModal) return false;
    if (letBe_ && letBe_(*widget)) return false;
    ++sheetsShown;
    // The QPointer becomes null if the sheet is deleted before the queued call runs, and the call
    // checks for that.
    const QPointer<QWidget> sheet(widget);
    Act act;
    if (!acts.empty()) {
        act = std::move(acts.front());
        acts.pop_front();
    }
    // Queued, so that the act runs inside the sheet's modal loop.
    QMetaObject::invokeMethod(
        this,
        [sheet, act] {
            if (!sheet) return;
            if (act) {
                act(*sheet);
            } else {
                ADD_FAILURE() << "nothing scripted for " << sheet->metaObject()->className() << " "
                              << sheet->objectName().toStdString();
                sheet->close();
            }
        },
        Qt::QueuedConnection);
    // Returns false so the Show event still reaches the sheet.
    return false;
}

}  // namespace quendal_test
