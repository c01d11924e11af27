/*
 * Runs the event question sheet, a single window held in a static WindowSlot. Construction builds
 * the controls and then calls Event_Open, which reads App::Frage and fills in the question text
 * and the second button's caption. Clicking a button goes through buttons_ to
 * EreignisButton_Action: OK closes the sheet and then calls the engine's confirm step, while the
 * other button only closes.
 */
#include "voyage/EreignisfensterDialog.h"

#include <optional>
#include <string>

#include <QLabel>
#include <QPushButton>

#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/PictureCanvas.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"
#include "texts/ElderMorrekTexte.h"
#include "texts/GeldTexte.h"
#include "texts/Languages.h"
#include "texts/SarokinTexte.h"
#include "texts/Schiffsreparaturtexte.h"
#include "texts/quendaltexte.h"

namespace {

platform::WindowSlot<EreignisfensterDialog>& slot() {
    // A function-local static, created on first use and shared by instance() and find().
    static platform::WindowSlot<EreignisfensterDialog> sheets;
    return sheets;
}

// Indices of the two buttons in buttons_; EreignisButton_Action treats any index other than kOK as
// the second button.
constexpr int64_t kOK = 0;
constexpr int64_t kSecond = 1;

struct Question {
    std::string text;
    std::string second;
};

// The question and the second button's caption for a code; none for codes that ask
// nothing, which keep what the sheet was built with.
std::optional<Question> questionFor(int64_t frage) {
    switch (frage) {
        // Codes 0 and 1 ask the same question.
        case 0:
        case 1:
            return Question{ElderMorrekTexte::ElderMorrekAnfang(), SarokinTexte::NeinText()};
        case 2:
            return Question{Schiffsreparaturtexte::SRF1Text(), Languages::Cancelbutton()};
        case 3:
            return Question{GeldTexte::RetireText(), Languages::Cancelbutton()};
        case 4:
            return Question{quendaltexte::Frage4(), Languages::Cancelbutton()};
        default:
            return std::nullopt;
    }
}

}  // namespace

EreignisfensterDialog::EreignisfensterDialog() : Sheet(QSize(300, 157)) {
    platform::setWindowCaption(this, Languages::Ereignisfrage());
    shell::frameWindow(this, "EreignisfensterDialog");
    // Event_Open writes into question_ and the second button, so the controls must exist first.
    CreateControls();
    Event_Open();
}

EreignisfensterDialog& EreignisfensterDialog::instance() {
    return slot().get();
}

EreignisfensterDialog* EreignisfensterDialog::find() {
    return slot().find();
}

void EreignisfensterDialog::CreateControls() {
    question_ = platform::make<QLabel>(this, QStringLiteral("StaticText1"), {20, 14, 260, 87});
    question_->setFont(platform::systemFont());
    question_->setTextFormat(Qt::PlainText);
    // A placeholder, kept only when the question code asks nothing.
    question_->setText(QStringLiteral("Text:"));
    question_->setWordWrap(true);
    question_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    question_->setTextInteractionFlags(Qt::NoTextInteraction);

    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { EreignisButton_Action(i); });
    auto& ok = buttons_.add(kOK, new QPushButton(this));
    platform::place(&ok, {211, 119, 69, 20});
    ok.setFont(platform::systemFont());
    ok.setText(QStringLiteral("OK"));  // English in every game language
    setDefaultButton(&ok);

    auto& second = buttons_.add(kSecond, new QPushButton(this));
    platform::setCaption(&second, Languages::Cancelbutton());
    platform::place(&second, {101, 119, 98, 20});
    second.setFont(platform::systemFont());
    setCancelButton(&second);

    // Built but hidden again by Event_Open.
    spare_ = platform::make<QLabel>(this, QStringLiteral("StaticText2"), {57, 119, 41, 22});
    spare_->setFont(platform::systemFont(18));
    spare_->setText(QStringLiteral("Text:"));
    spare_->setTextInteractionFlags(Qt::NoTextInteraction);

    picture_ =
        platform::make<shell::PictureCanvas>(this, QStringLiteral("Canvas1"), {20, 105, 32, 32});
    picture_->setSource([] { return Pictures::Quendal32(); });
}

void EreignisfensterDialog::Event_Open() {
    spare_->hide();
    Fensterfrage = App::instance().Frage;
    const std::optional<Question> q = questionFor(Fensterfrage);
    // With no question for the code, both the placeholder text and the Cancel caption stay.
    if (!q) return;
    question_->setText(platform::displayText(q->text));
    // The caption differs by code: "No" for codes 0 and 1, Cancel for 2 to 4.
    platform::setCaption(&buttons_(kSecond), q->second);
}

void EreignisfensterDialog::EreignisButton_Action(int64_t index) {
    if (index != kOK) {
        // The second button closes without calling the engine.
        close();
        return;
    }
    App& app = App::instance();
    // Fensterfrage is read from App again here, so it holds the current code even if Frage changed
    // after the sheet opened.
    Fensterfrage = app.Frage;
    // Closed before the engine opens a follow-up window, so the main window carries
    // one sheet at a time. Nothing of this sheet is touched afterwards: the engine's
    // follow-up may run for long, and the sheet is already released.
    close();
    app.EreignisfrageBestaetigen();
}
