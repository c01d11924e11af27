/*
 * Gives the shipyard tests a fixture in which the six shipyard windows open as real modal sheets
 * through shell::openModal, and are recorded in the order shown, while every other window goes to
 * the scripted shell. The constructor points the app at this shell, registers the shipyard windows
 * and starts up. The destructor closes any sheet still open, so tests don't see each other's
 * windows. port puts the ship at place 0 with a 60-unit hold and recounts the hold.
 */
#include "ShipyardTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include "shell/WindowOpeners.h"
#include "shipyard/BuyCannonWindow.h"
#include "shipyard/BuyShipWindow.h"
#include "shipyard/Buyorrepairwindow.h"
#include "shipyard/ReparaturFenster.h"
#include "shipyard/ReparaturfensterKlein.h"
#include "shipyard/SchiffDestr.h"

void registerShipyardWindows();

namespace shipyard_test {

namespace {

bool isShipyardWindow(Window window) {
    switch (window) {
        case Window::BuyShipWindow:
        case Window::Buyorrepairwindow:
        case Window::BuyCannonWindow:
        case Window::SchiffDestr:
        case Window::ReparaturfensterKlein:
        case Window::ReparaturFenster:
            return true;
        default:
            return false;
    }
}

}  // namespace

// A window is recorded before it opens, so the list keeps its order even when an open fails.
void ShipyardShell::showModal(Window window) {
    if (!isShipyardWindow(window)) {
        ScriptedShell::showModal(window);
        return;
    }
    shown.push_back(window);
    EXPECT_TRUE(shell::openModal(window));
}

ShipyardTest::ShipyardTest() {
    app.setShell(&windows);
    registerShipyardWindows();
    startUp();
}

ShipyardTest::~ShipyardTest() {
    closeSheets();
}

// Both places are set to 0 and ShipBelegtMethode recounts used and free hold from the new state.
void ShipyardTest::port(int64_t condition, int64_t cash, int64_t kosten) {
    app.AktuellerOrt = 0;
    app.NeuerOrt = 0;
    app.ShipsHold = 60;
    app.ShipStatus = condition;
    app.Zahlen(0) = cash;
    app.Reparaturkosten = kosten;
    app.ShipBelegtMethode();
}

void ShipyardTest::closeSheets() {
    if (auto* w = BuyShipWindow::find()) w->close();
    if (auto* w = Buyorrepairwindow::find()) w->close();
    if (auto* w = BuyCannonWindow::find()) w->close();
    if (auto* w = SchiffDestr::find()) w->close();
    if (auto* w = ReparaturfensterKlein::find()) w->close();
    if (auto* w = ReparaturFenster::find()) w->close();
    // Closed sheets are deleted now, so the next find does not return them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void releaseKeys() {
    QWidget keyboard;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&release);
    // The release is marked spontaneous, as if it came from the window system; a plain sendEvent
    // could not mark it so.
    qApp->notify(&keyboard, &release);  // as the test library does: sendEvent is never spontaneous
}

const char* sheetName(const QWidget& sheet) {
    return sheet.metaObject()->className();
}

}  // namespace shipyard_test
