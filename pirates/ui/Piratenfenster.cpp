/*
 * Hosts the encounter window of each size class and connects it to the engine. Each size class has
 * its window in a slot. open runs the window's opening, which hands over to
 * Piratenmodul::Event_Open, and showEncounter then shows the window modally unless it closed in
 * the meantime. Orders and timer ticks reach the engine through handlers that do nothing once
 * closed_ is set, and the EncounterView setters let the engine change the caption, lines, buttons
 * and marker. Every way of closing passes through closing, which stops Timer1 and calls
 * Piratenmodul::Event_Close.
 */
#include "pirates/ui/Piratenfenster.h"

#include <QCloseEvent>
#include <QPainter>
#include <array>

#include "engine/App.h"
#include "pirates/engine/Piratenmodul.h"
#include "pirates/ui/FleetPainting.h"
#include "platform/core/Environment.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowLifetime.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"
#include "texts/SarokinTexte.h"

namespace {

// One slot per size class; a size class without a window raises OutOfBoundsException.
platform::WindowSlot<Piratenfenster>& slot(int64_t wndwSize) {
    // Each slot gets a factory for its own size class; the array is built at the first call.
    static std::array<platform::WindowSlot<Piratenfenster>, 3> windows{
        platform::WindowSlot<Piratenfenster>([] { return new Piratenfenster(0); }),
        platform::WindowSlot<Piratenfenster>([] { return new Piratenfenster(1); }),
        platform::WindowSlot<Piratenfenster>([] { return new Piratenfenster(2); })};
    // Called only for its check: a size class other than 0, 1 or 2 throws OutOfBoundsException
    // here, before the array is indexed.
    pirates::encounterLayout(wndwSize);
    return windows[static_cast<std::size_t>(wndwSize)];
}

// The report background: the first pair is set once by TextArea1_Open at construction, the second
// at every paint, each chosen by the dark or light appearance.
const QColor kReportOpenDark(66, 66, 66);
const QColor kReportOpenLight(179, 179, 179);
const QColor kReportDark(51, 51, 51);
const QColor kReportLight(204, 204, 204);

// The window's painter as the fleet picture's surface.
class PainterSurface : public pirates::PictureSurface {
  public:
    explicit PainterSurface(QPainter& painter) : painter_(painter) {}
    void drawPicture(const char* name, int64_t left, int64_t top) override {
        painter_.drawPixmap(QPoint(static_cast<int>(left), static_cast<int>(top)),
                            Pictures::get(QString::fromLatin1(name)));
    }

  private:
    QPainter& painter_;
};

}  // namespace

Piratenfenster::Piratenfenster(int64_t wndwSize)
    : Sheet(pirates::encounterLayout(wndwSize).window),
      wndwSize_(wndwSize),
      layout_(pirates::encounterLayout(wndwSize)) {
    // No close box in any size class: the encounter ends only by an order, the timer
    // or the engine.
    shell::frameWindow(this, layout_.windowName);
    platform::setWindowCaption(this, SarokinTexte::Piratenfenstertitel());
    CreateControls();
    TextArea1_Open();
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
}

Piratenfenster& Piratenfenster::instance(int64_t wndwSize) {
    return slot(wndwSize).get();
}

// An out-of-range size gives nullptr here instead of the exception slot would raise. The slot's
// find is used rather than get, and a window that exists but is not open also counts as none.
Piratenfenster* Piratenfenster::find(int64_t wndwSize) {
    if (wndwSize < 0 || wndwSize > 2) return nullptr;
    Piratenfenster* window = slot(wndwSize).find();
    return window && window->isOpen() ? window : nullptr;
}

Piratenfenster* Piratenfenster::open(int64_t wndwSize) {
    Piratenfenster& window = instance(wndwSize);
    const platform::HandlerScope running;  // closed while it opens: not deleted under it
    try {
        window.Event_Open();
    } catch (...) {
        window.close();  // a failure the opening does not catch still ends it
        throw;
    }
    // Closed while it opened (the ship lost, a failure): never shown.
    if (!window.isOpen() || Piratenmodul::SchiffVerloren) return nullptr;
    return &window;
}

// Shows the window modally only when open returned it; an exception from the opening passes on to
// the caller.
void Piratenfenster::showEncounter(int64_t wndwSize) {
    if (Piratenfenster* window = open(wndwSize)) window->showModal();
}

// ---- Handlers ----

void Piratenfenster::Event_Open() {
    // PushButton1, whose action only closes the window, is disabled and hidden at every opening.
    pushButton1().setEnabled(false);
    pushButton1().hide();
    Piratenmodul::Event_Open();
    // Every size class asks for its fleet's paint once opened, the largest too.
    if (isOpen()) requestRepaint();
}

// closed_ turns away a click that arrives after closing. The scope, as in open, keeps a window the
// engine closes from being deleted while the engine still runs.
void Piratenfenster::PiratenButton_Action(int64_t index) {
    if (closed_) return;
    const platform::HandlerScope running;
    Piratenmodul::PiratenButton_Action(index);
}

void Piratenfenster::Timer1_Action() {
    if (closed_) return;
    const platform::HandlerScope running;
    Piratenmodul::Timer1_Action();
}

void Piratenfenster::pushButton1_Action() {
    close();
}

void Piratenfenster::TextArea1_Open() {
    setReportBackground(platform::isDarkAppearance() ? kReportOpenDark : kReportOpenLight);
}

// Draws the fleet for the count App holds now, so a repaint requested after the count changes
// shows the new fleet. Beyond 36 attackers, only 36 ships are drawn.
void Piratenfenster::Event_Paint(QPainter& g) {
    setReportBackground(platform::isDarkAppearance() ? kReportDark : kReportLight);
    PainterSurface surface(g);
    pirates::paintFleet(surface, wndwSize_, App::instance().NumberOfPirates);
}

void Piratenfenster::Event_ScaleFactorChanged() {
    update();
}

void Piratenfenster::PiratenCanvas_ScaleFactorChanged(shell::PictureCanvas& canvas) {
    canvas.update();
}

void Piratenfenster::paintEvent(QPaintEvent*) {
    QPainter g(this);
    Event_Paint(g);
}

// ---- The engine's operations from the window ----

void Piratenfenster::FightMethode() {
    const platform::HandlerScope running;
    Piratenmodul::Pir_FightMethode();
    requestRepaint();
}

void Piratenfenster::PiratenAnzahlMeldung() {
    Piratenmodul::PiratenAnzahlMeldung();
}

void Piratenfenster::Piratenschiessen() {
    const platform::HandlerScope running;
    Piratenmodul::Pir_Piratenschiessen();
}

void Piratenfenster::aktualisierung() {
    const platform::HandlerScope running;
    Piratenmodul::Pir_aktualisierung();
}

void Piratenfenster::TryEscapingMethode() {
    const platform::HandlerScope running;
    Piratenmodul::Pir_TryEscapingMethode();
}

void Piratenfenster::BeladungErmitteln() {
    Piratenmodul::Pir_Beladungermitteln();
}

void Piratenfenster::HidingPiratesMethode() {
    const platform::HandlerScope running;
    Piratenmodul::HidingPiratesMethode();
    // Repaints because HidingPiratesMethode lowers App.NumberOfPirates, which Event_Paint reads.
    requestRepaint();
}

// ---- EncounterView ----

void Piratenfenster::setTitle(const std::string& text) {
    platform::setWindowCaption(this, text);
}

void Piratenfenster::setPiratentext(int64_t index, const std::string& text) {
    setLine(Piratentext(index), text);
}

void Piratenfenster::setSeaworth(int64_t index, const std::string& text) {
    setLine(Seaworth(index), text);
}

void Piratenfenster::setPiratenButtonEnabled(int64_t index, bool enabled) {
    PiratenButton(index).setEnabled(enabled);
}

std::string Piratenfenster::piratenButtonCaption(int64_t index) const {
    // What the button shows: its text with the doubled "&" read back as one.
    return PiratenButton(index)
        .text()
        .replace(QStringLiteral("&&"), QStringLiteral("&"))
        .toStdString();
}

void Piratenfenster::setProgressWheel1Visible(bool visible) {
    ProgressWheel1().setVisible(visible);
}

void Piratenfenster::setPlusLabelVisible(bool visible) {
    PlusLabel().setVisible(visible);
}

void Piratenfenster::requestRepaint() {
    update();
}

// ---- Closing ----

void Piratenfenster::close() {
    // A second close does nothing. Otherwise done rejects the dialog and runs closing first.
    if (closed_) return;
    done(QDialog::Rejected);
}

void Piratenfenster::done(int result) {
    // closing runs before Sheet::done, so the timer stops and the engine gets Event_Close before
    // the dialog ends.
    closing();
    Sheet::done(result);
}

void Piratenfenster::closeEvent(QCloseEvent* event) {
    Sheet::closeEvent(event);  // the window manager's close is refused there
    if (event->isAccepted()) closing();
}

void Piratenfenster::closing() {
    // closed_ is set before anything else, so a second call (from done after closeEvent, or the
    // reverse) returns at once, and the handlers' guards take effect immediately. The timer is
    // stopped so that no tick reaches the engine afterwards.
    if (closed_) return;
    closed_ = true;
    Timer1().stop();
    Piratenmodul::Event_Close();
}

// ---- For windows shown within an encounter ----

namespace pirates {

// Searches size classes 0, 1 and 2 in that order and returns the first open encounter window, or
// nullptr when none is open.
QWidget* openEncounterWindow() {
    for (int64_t size = 0; size <= 2; ++size)
        if (Piratenfenster* window = Piratenfenster::find(size)) return window;
    return nullptr;
}

}  // namespace pirates
