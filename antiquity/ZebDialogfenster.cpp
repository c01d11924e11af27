/*
 * Asks whether to retire. Both buttons sit in a control array, 0 for Continue and 1 for Retire,
 * and their clicks reach ZebDialogButtons_Action with that index. The action passes the answer to
 * abdicationAnswer and closes the window.
 */
#include "antiquity/ZebDialogfenster.h"

#include <QLabel>
#include <QPushButton>

#include "antiquity/HalfYear.h"
#include "antiquity/ZebulorSpielfenster.h"
#include "engine/App.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/ZebulorKonstanten.h"

ZebDialogfenster::ZebDialogfenster()
    : ZebulorWindow("ZebDialogfenster", {315, 150}, "O Nefrak!", ZebulorSpielfenster::find()) {
    canvas_ = nefrak(QStringLiteral("Canvas1"), {20, 20, 32, 32});
    text_ = label(QStringLiteral("StaticText1"), {64, 20, 231, 78}, antiquity::monaco(12), "");
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { ZebDialogButtons_Action(i); });
    QPushButton* cont =
        &buttons_.add(0, button({}, {193, 110, 102, 20}, ZebulorKonstanten::ContText()));
    QPushButton* retire =
        &buttons_.add(1, button({}, {79, 110, 102, 20}, CommandswindowBefehle::Befehl0()));
    // Return picks Continue and Escape picks Retire.
    setDefaultButton(cont);
    setCancelButton(retire);
    // Runs last: if the text needs more than 78 pixels, the label grows and the buttons at y 110,
    // below its bottom at 97, move down with the window.
    showWhole(text_, ZebulorKonstanten::AbdankenText());
}

void ZebDialogfenster::ZebDialogButtons_Action(int64_t index) {
    zebulor::abdicationAnswer(App::instance(), index);
    close();
}
