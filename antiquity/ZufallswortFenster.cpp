/*
 * Builds the word-scramble window: a prompt, an edit field, an answer label, and Close (0) and
 * Check (1) buttons in a control array. The field takes focus, so typing starts at once. Check
 * passes zebulor::scrambleAnswer of the typed text to showWhole, which grows the window when the
 * answer needs more lines than the label holds. Close closes the window, and other indices do
 * nothing.
 */
#include "antiquity/ZufallswortFenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "antiquity/WordScramble.h"
#include "platform/widgets/Geometry.h"
#include "texts/Cheats.h"
#include "texts/Languages.h"

ZufallswortFenster::ZufallswortFenster()
    : ZebulorWindow("ZufallswortFenster", {312, 159}, Cheats::ZufallswortTitel(), nullptr) {
    const QFont font = platform::systemFont();
    field_ = platform::make<QLineEdit>(this, QStringLiteral("EditField1"), {20, 52, 274, 22});
    field_->setFont(font);
    prompt_ = label(QStringLiteral("LengthWindow"), {18, 20, 274, 20}, font,
                    Cheats::ZufallswortText(), false);
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { PushButton1_Action(i); });
    setCancelButton(&buttons_.add(0, button({}, {223, 119, 69, 20}, Languages::FileClose())));
    // The answer label keeps label()'s default multiline setting, unlike the one-line prompt, so
    // that showWhole can wrap a long answer.
    answer_ =
        label(QStringLiteral("AntwortFeld"), {18, 86, 275, 20}, font, Cheats::ZufallsAntwort());
    setDefaultButton(&buttons_.add(1, button({}, {142, 119, 69, 20}, Cheats::CheckBtnText())));
    field_->setFocus();
}

void ZufallswortFenster::PushButton1_Action(int64_t index) {
    if (index == 0) {
        close();
    } else if (index == 1) {
        // The QString from scrambleAnswer becomes a std::string here and is converted back for
        // display inside showWhole.
        showWhole(answer_, zebulor::scrambleAnswer(field_->text()).toStdString());
    }
}
