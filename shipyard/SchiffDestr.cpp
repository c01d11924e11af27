/*
 * Builds the fixed 400 x 100 sheet that sets the ship's condition from a number the player types.
 * Event_Open runs once from the constructor, after the controls exist, and fills the field with
 * shipyard::destroyProposal of the current condition. OK passes the typed text and the old
 * condition to shipyard::destroyedCondition and stores the result in App::ShipStatus. Every
 * accepted close, whether by OK or by the close box, ends in closeEvent, which refreshes the main
 * window.
 */
#include "shipyard/SchiffDestr.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/App.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shipyard/Repairs.h"
#include "shipyard/SheetParts.h"
#include "texts/Schiffsreparaturtexte.h"

namespace {

// A function-local static, built on first use and shared by instance and find.
platform::WindowSlot<SchiffDestr>& slot() {
    static platform::WindowSlot<SchiffDestr> sheets;
    return sheets;
}

// Indices into texts_: the prompt to the left of the field and the "%." label to its right.
constexpr int64_t kPrompt = 0;
constexpr int64_t kPercent = 1;

}  // namespace

SchiffDestr::SchiffDestr() : Sheet(QSize(400, 100)) {
    shipyard::frameSheet(this, "SchiffDestr", Schiffsreparaturtexte::SchiffDestroyingTitel());
    CreateControls();
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
    Event_Open();
}

SchiffDestr& SchiffDestr::instance() {
    return slot().get();
}

SchiffDestr* SchiffDestr::find() {
    return slot().find();
}

void SchiffDestr::Event_ScaleFactorChanged() {
    update();
}

void SchiffDestr::CreateControls() {
    QLabel& prompt = shipyard::addLabel(texts_, kPrompt, this, {20, 20, 279, 20},
                                        Schiffsreparaturtexte::SchiffDestroyingText());
    // Right-aligned so the prompt, which spans x 20 to 299, ends next to the field that starts at
    // x 311.
    prompt.setAlignment(Qt::AlignRight | Qt::AlignTop);

    ok_ = platform::make<QPushButton>(this, QStringLiteral("PushButton1"), {311, 60, 69, 20});
    ok_->setText(QStringLiteral("OK"));
    ok_->setFont(platform::systemFont());
    setDefaultButton(ok_);
    platform::onPress(ok_, [this] { PushButton1_Action(); });

    field_ = platform::make<QLineEdit>(this, QStringLiteral("EditField1"), {311, 19, 36, 22});
    field_->setFont(platform::systemFont(24));
    // The field is placed before the "%." label, and its larger font matches its 22-pixel height.
    field_->setFocus();  // typing goes to the number at once

    shipyard::addLabel(texts_, kPercent, this, {355, 20, 25, 20}, "%.");
}

void SchiffDestr::Event_Open() {
    field_->setText(QString::fromStdString(shipyard::destroyProposal(App::instance().ShipStatus)));
}

void SchiffDestr::PushButton1_Action() {
    App& app = App::instance();
    // The old condition is passed along with the text; close follows, so the refresh in
    // Event_Close shows the new value.
    app.ShipStatus = shipyard::destroyedCondition(field_->text().toStdString(), app.ShipStatus);
    close();
}

void SchiffDestr::pressCloseBox() {
    // ShipStatus stays as it was; the refresh still runs through closeEvent.
    close();
}

void SchiffDestr::closeEvent(QCloseEvent* event) {
    // The base class decides first, and Event_Close runs only when the close was accepted, wrapped
    // by platform::guarded.
    Sheet::closeEvent(event);
    if (event->isAccepted()) platform::guarded([this] { Event_Close(); });
}

void SchiffDestr::Event_Close() {
    App::instance().aktualisieren();
}
