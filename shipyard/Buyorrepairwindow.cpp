/*
 * Builds the modal sheet in which the player picks between trading the ship in and repairing it.
 * The constructor frames the fixed-size sheet and builds the two labels, the two radio buttons,
 * the emblem and the OK and Cancel buttons. It then hooks up the scale handlers and calls
 * Event_Open, which checks Buy and decides whether Repair can be chosen. Either button stores the
 * answer from shipyard::choiceAnswer in App.ChoosedOption and closes the sheet; it opens no other
 * sheet itself. One sheet is kept in a function-local WindowSlot.
 */
#include "shipyard/Buyorrepairwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/PictureCanvas.h"
#include "shipyard/Offers.h"
#include "shipyard/SheetParts.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/Languages.h"
#include "texts/quendaltexte.h"

namespace {

platform::WindowSlot<Buyorrepairwindow>& slot() {
    static platform::WindowSlot<Buyorrepairwindow> sheets;
    return sheets;
}

// kOK and kCancel index buttons_, and kBuy and kRepair index radios_; both pairs use 0 and 1, but
// in different arrays.
constexpr int64_t kOK = 0;
constexpr int64_t kCancel = 1;
constexpr int64_t kBuy = 0;
constexpr int64_t kRepair = 1;

}  // namespace

// A fixed 550x210 design with no size classes and no anchors.
Buyorrepairwindow::Buyorrepairwindow() : Sheet(QSize(550, 210)) {
    shipyard::frameSheet(this, "Buyorrepairwindow", quendaltexte::ChooseOptionText());
    CreateControls();
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
    platform::onScaleChange(picture_, [this] { Canvas1_ScaleFactorChanged(); });
    Event_Open();
}

Buyorrepairwindow& Buyorrepairwindow::instance() {
    return slot().get();
}

Buyorrepairwindow* Buyorrepairwindow::find() {
    return slot().find();
}

void Buyorrepairwindow::Event_ScaleFactorChanged() {
    update();
}

void Buyorrepairwindow::Canvas1_ScaleFactorChanged() {
    picture_->update();
}

void Buyorrepairwindow::CreateControls() {
    heading_ = shipyard::makeLabel(this, QStringLiteral("StaticText1"), {20, 20, 510, 20},
                                   quendaltexte::ChooseOptionText(), true);
    note_ = shipyard::makeLabel(this, QStringLiteral("StaticText2"), {20, 52, 510, 20},
                                quendaltexte::OptionConfirmText());

    // Registers the radio in radios_ under the index, then sets its caption, its place and the
    // system font.
    const auto addRadio = [this](int64_t index, const QRect& rect, const std::string& caption) {
        QRadioButton& radio = radios_.add(index, new QRadioButton(this));
        platform::setCaption(&radio, caption);
        platform::place(&radio, rect);
        radio.setFont(platform::systemFont());
    };
    addRadio(kBuy, {20, 84, 510, 20}, CommandswindowBefehle::Befehl6());
    addRadio(kRepair, {20, 116, 510, 20}, CommandswindowBefehle::Befehl8());

    picture_ = shipyard::makeEmblem(this, {20, 158, 32, 32});

    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { Choosebutton_Action(i); });
    // Cancel is created before OK; the tab order set below still puts OK before Cancel.
    QPushButton& cancel =
        shipyard::addButton(buttons_, kCancel, this, {340, 170, 98, 20}, Languages::Cancelbutton());
    setCancelButton(&cancel);
    QPushButton& ok = shipyard::addButton(buttons_, kOK, this, {450, 170, 80, 20}, "OK");
    setDefaultButton(&ok);

    // Tab order: Buy, then Repair, then OK, then Cancel.
    setTabOrder(&radios_(kBuy), &radios_(kRepair));
    setTabOrder(&radios_(kRepair), &ok);
    setTabOrder(&ok, &cancel);
}

void Buyorrepairwindow::Event_Open() {
    const App& app = App::instance();
    QRadioButton& buy = radios_(kBuy);
    QRadioButton& repair = radios_(kRepair);
    // At opening, Buy is always enabled and checked, so OK without any other click answers 1.
    buy.setEnabled(true);
    buy.setChecked(true);
    // For example, Repair can be chosen for a ship at 120 anywhere and for one at 80 with
    // AktuellerOrt 0. It cannot be chosen for a ship at exactly 100, or for one at 80 anywhere
    // else.
    repair.setEnabled(shipyard::repairChoiceEnabled(app.ShipStatus, app.AktuellerOrt));
}

void Buyorrepairwindow::Choosebutton_Action(int64_t index) {
    // Cancel always gives 0. OK gives 1 with Buy checked and 2 with Repair checked.
    App::instance().ChoosedOption = shipyard::choiceAnswer(index == kOK, radios_(kBuy).isChecked(),
                                                           radios_(kRepair).isChecked());
    close();
}
