/*
 * Shows one servant message. Event_Open picks the text from App.ZebMitteilung when the window is
 * built, so callers set the code before opening it; the button only closes the window.
 */
#include "antiquity/ZebMsgfenster.h"

#include <QLabel>
#include <QPushButton>

#include "antiquity/ZebulorSpielfenster.h"
#include "antiquity/ZebulorTexts.h"
#include "engine/App.h"
#include "platform/widgets/PlayerEvents.h"
#include "texts/ZebulorKonstanten.h"

ZebMsgfenster::ZebMsgfenster()
    : ZebulorWindow("ZebMsgfenster", {315, 100}, "O Nefrak!", ZebulorSpielfenster::find()) {
    canvas_ = nefrak(QStringLiteral("Canvas1"), {20, 20, 32, 32});
    text_ = label(QStringLiteral("StaticText1"), {64, 20, 231, 28}, antiquity::monaco(12),
                  ZebulorKonstanten::ZebBankrott1text());
    button_ = button(QStringLiteral("PushButton1"), {35, 60, 260, 20},
                     ZebulorKonstanten::PunchYourServantText());
    setDefaultButton(button_);
    platform::onPress(button_, [this] { PushButton1_Action(); });
    Event_Open();
}

void ZebMsgfenster::Event_Open() {
    const App& app = App::instance();
    // If the message needs more than 28 pixels, the label grows and the button at y 60 moves down
    // with the window.
    showWhole(text_, zebulor::messageText(app, app.ZebMitteilung));
}

void ZebMsgfenster::PushButton1_Action() {
    close();
}
