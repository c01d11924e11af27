/*
 * Shows Sarokin's donation sheet, kept in one static WindowSlot, and passes the player's answer to
 * the moneylender donation rules. Event_Open draws a new demand with askDonation, fills it into
 * the first text and chooses the short or tall height by whether the demand exceeds the cash. OK
 * pays through payDonation, with the checkbox deciding whether Elder Morrek covers a shortfall,
 * shows the matching message and closes. Any other button closes at once.
 */
#include "moneylender/Donatewindow.h"

#include "engine/App.h"
#include "moneylender/DonationRules.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/ElderMorrekTexte.h"
#include "texts/GeldTexte.h"
#include "texts/Localization.h"
#include "texts/SarokinTexte.h"

namespace {

platform::WindowSlot<Donatewindow>& slot() {
    static platform::WindowSlot<Donatewindow> theSlot;
    return theSlot;
}

constexpr int64_t kOK = 0;
constexpr int64_t kNo = 1;

}  // namespace

Donatewindow& Donatewindow::instance() {
    return slot().get();
}

Donatewindow* Donatewindow::find() {
    return slot().find();
}

Donatewindow::Donatewindow() : SheetFrame(moneylender::donationLayout()) {
    shell::frameWindow(this, "Donatewindow");
    buttons().onEach(&QPushButton::clicked, [this](int64_t i) { SarokinButton_Action(i); });
    CreateControls();
    // OK is the default button and No the cancel button.
    setDefaultButton(&SarokinButton(kOK));
    setCancelButton(&SarokinButton(kNo));
}

void Donatewindow::Event_Open() {
    App& app = App::instance();
    const int64_t demand = moneylender::askDonation(app);
    const std::string asks =
        texts::fillPlaceholder(SarokinTexte::SarokinAsksText1(), "#SarokinWants", demand);
    StaticText1().setText(platform::displayText(asks + '\r' + SarokinTexte::SarokinAsksText2()));
    // This has to follow askDonation: the height test compares the cash with the SarokinWants that
    // askDonation has just stored.
    setFixedSize(width(), moneylender::donationExceedsCash(app) ? kTallHeight : kShortHeight);
}

void Donatewindow::SarokinButton_Action(int64_t index) {
    if (index != kOK) {
        close();
        return;
    }
    switch (moneylender::payDonation(App::instance(), CheckBox1().isChecked())) {
        case moneylender::Donation::PaidFromCash:
            break;
        case moneylender::Donation::NotEnoughCash:
            platform::messageBox(GeldTexte::GenugGeldText());
            break;
        case moneylender::Donation::PaidByMoneylender:
            platform::messageBox(ElderMorrekTexte::ElderMorrekSarokinDifferenzAntwort());
            break;
    }
    close();
}

void Donatewindow::Canvas1_ScaleFactorChanged() {
    Canvas1().update();
}
