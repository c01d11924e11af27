/*
 * Shows the question of App.ZebFrage with an entry field and OK, and passes every event on to
 * DialogRules. Event_Open sets the caption and question from ZebFrage when the window is built, so
 * the asker sets it first. Each change to the field clears the refusal code. OK hands the text and
 * the option key's state to dialogOk and acts on the outcome it returns.
 */
#include "antiquity/ZebulorDialogFenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "antiquity/DialogRules.h"
#include "antiquity/HalfYear.h"
#include "antiquity/ZebulorSpielfenster.h"
#include "antiquity/ZebulorTexts.h"
#include "engine/App.h"
#include "platform/core/Environment.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "texts/ZebulorKonstanten.h"

ZebulorDialogFenster::ZebulorDialogFenster()
    : ZebulorWindow("ZebulorDialogFenster", {300, 114}, "Zebulor Dialog",
                    ZebulorSpielfenster::find()) {
    question_ = label(QStringLiteral("StaticText1"), {20, 20, 260, 40}, antiquity::monaco(12),
                      ZebulorKonstanten::HowManyBushelsToShare());
    field_ = platform::make<QLineEdit>(this, QStringLiteral("EditField1"), {20, 72, 179, 22});
    field_->setFont(antiquity::monaco(12));
    // Any change of the text clears a refusal left from the last OK.
    platform::onPlayerTextEdit(field_,
                               [](const QString&) { zebulor::dialogKeyTyped(App::instance()); });
    ok_ = button(QStringLiteral("PushButton1"), {211, 74, 69, 20}, "OK");
    setDefaultButton(ok_);
    platform::onPress(ok_, [this] { PushButton1_Action(); });
    Event_Open();
}

void ZebulorDialogFenster::Event_Open() {
    App& app = App::instance();
    zebulor::dialogOpened(app);
    platform::setWindowCaption(this, zebulor::dialogTitle(app.ZebFrage));
    question_->setText(platform::displayText(zebulor::dialogQuestion(app.ZebFrage)));
}

void ZebulorDialogFenster::PushButton1_Action() {
    App& app = App::instance();
    // Passed as UTF-8; typedNumber reads only its leading number.
    const std::string typed = field_->text().toStdString();
    // The option key is read at the moment of the press, so Alt with Return or with a click makes
    // the hidden year entry.
    switch (zebulor::dialogOk(app, typed, platform::optionKeyDown())) {
        case zebulor::DialogOutcome::Stay:
            // Refused: the emptied field waits for a new answer in the same window.
            field_->clear();
            break;
        case zebulor::DialogOutcome::Close:
            close();
            // The refresh comes after the booking, so the play window's lines show it.
            zebulor::Aktualisierung(app);
            break;
        case zebulor::DialogOutcome::Abandoned:
            // Neither clears nor closes.
            break;
    }
}
