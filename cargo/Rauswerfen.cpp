// The jettison dialog's handlers: the amounts per good, the whole cargo, OK and Cancel.

#include "cargo/Rauswerfen.h"

#include <QCheckBox>
#include <QLabel>

#include "engine/App.h"
#include "pirates/engine/Piratenmodul.h"
#include "pirates/ui/Piratenfenster.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/PageStep.h"
#include "platform/widgets/UpDownArrows.h"
#include "platform/widgets/WindowSlot.h"

namespace {

// A new dialog belongs to the open encounter window; without one, to the main window.
platform::WindowSlot<Rauswerfen>& slot() {
    static platform::WindowSlot<Rauswerfen> theSlot(
        [] { return new Rauswerfen(pirates::openEncounterWindow()); });
    return theSlot;
}

constexpr int64_t kOK = 0;

}  // namespace

Rauswerfen& Rauswerfen::instance() {
    return slot().get();
}

Rauswerfen* Rauswerfen::find() {
    return slot().find();
}

sell::SaleRow& Rauswerfen::row(int64_t good) const {
    return *rows_.at(static_cast<std::size_t>(good));
}

void Rauswerfen::Event_Open() {
    SetWndwSize();
    AtOnce = false;
    CheckBox1().setChecked(false);
    VersteckeNuller();
    SetPagestep();
}

void Rauswerfen::VersteckeNuller() {
    const App& app = App::instance();
    for (int64_t good = 0; good < 4; ++good) {
        const cargo::JettisonRow state = cargo::jettisonRow(app, good, AtOnce);
        // Choosing the whole cargo greys the rows but keeps what they hold.
        if (!AtOnce) {
            if (state.aboard) KaufSlider(good).setMaximum(app.Statistik0(good));
            RechteSpalte(good).setText(state.aboard ? QString::number(app.Statistik0(good))
                                                    : QStringLiteral("0"));
        }
        KaufSlider(good).setEnabled(state.live);
        for (QLabel* label : {&RechteSpalte(good), &LinkeSpalte(good), &KaufText(good)})
            label->setEnabled(state.live);
        UpDownArrows1(good).setEnabled(state.aboard);
    }
}

void Rauswerfen::SetPagestep() {
    // By the maximum the opening left: the cargo aboard, or 100 for a good not aboard.
    for (int64_t good = 0; good < 4; ++good)
        KaufSlider(good).setPageStep(platform::pageStepFor(KaufSlider(good).maximum()));
}

void Rauswerfen::KaufSlider_ValueChanged(int64_t index) {
    Auswahl(index) = KaufSlider(index).value();
    KaufText(index).setText(QString::number(Auswahl(index)));
}

// The arrows step the slider by one within its range and then show the amount in the
// sale text, where a drag shows the bare number.
void Rauswerfen::UpDownArrows1_Down(int64_t index) {
    row(index).stepDown(Auswahl(index));
}

void Rauswerfen::UpDownArrows1_Up(int64_t index) {
    row(index).stepUp(Auswahl(index));
}

void Rauswerfen::CheckBox1_Action() {
    AtOnce = CheckBox1().isChecked();
    VersteckeNuller();
}

void Rauswerfen::VerkaufButtons_Action(int64_t index) {
    App& app = App::instance();
    const App::GameMark mark = app.mark();
    if (index == kOK) cargo::throwOverboard(app, Auswahl, AtOnce);
    close();
    // Whatever was thrown, the encounter weighs the ship as the dialog leaves it.
    if (!mark.changed()) Piratenmodul::Pir_Beladungermitteln();
}

void Rauswerfen::Canvas1_ScaleFactorChanged() {
    Canvas1().update();
}

void Rauswerfen::screenChanged() {
    Canvas1_ScaleFactorChanged();
    Event_ScaleFactorChanged();
}
