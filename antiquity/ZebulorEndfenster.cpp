/*
 * Ends a reign by old age or retirement. It has no parent window. Event_Open fills the two text
 * labels from endYearsText and endSummaryText, a third one-line label stands beside the button,
 * and the button only closes the window.
 */
#include "antiquity/ZebulorEndfenster.h"

#include <QLabel>
#include <QPushButton>

#include "antiquity/ZebulorTexts.h"
#include "engine/App.h"
#include "platform/widgets/PlayerEvents.h"
#include "texts/ZebulorBerichtsModul.h"
#include "texts/ZebulorKonstanten.h"

ZebulorEndfenster::ZebulorEndfenster()
    : ZebulorWindow("ZebulorEndfenster", {580, 232}, "O Nefrak!", nullptr) {
    const QFont font = antiquity::monaco(12);
    canvas_ = nefrak(QStringLiteral("Canvas1"), {20, 14, 32, 32});
    labels_.add(0, label({}, {160, 20, 400, 43}, font, ""));
    labels_.add(1, label({}, {20, 75, 540, 89}, font, ""));
    button_ = button(QStringLiteral("PushButton1"), {20, 188, 313, 20},
                     ZebulorKonstanten::PunchYourServantText());
    setDefaultButton(button_);
    platform::onPress(button_, [this] { PushButton1_Action(); });
    // Passed as a single line, so fitOneLine shrinks its font to fit 215 by 20.
    labels_.add(2,
                label({}, {345, 188, 215, 20}, font, ZebulorBerichtsModul::AndQuitText(), false));
    Event_Open();
}

void ZebulorEndfenster::Event_Open() {
    const App& app = App::instance();
    // The order matters. Growing label 0 (bottom 62) first moves label 1 at 75, the button and
    // label 2; label 1 then grows from its new place and moves the two lower controls again.
    showWhole(&labels_(0), zebulor::endYearsText(app));
    showWhole(&labels_(1), zebulor::endSummaryText(app));
}

void ZebulorEndfenster::PushButton1_Action() {
    close();
}
