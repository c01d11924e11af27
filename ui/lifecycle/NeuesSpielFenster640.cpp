/*
 * Builds the new-game dialog and carries the player's choices into App. CreateControls makes the
 * name field, three push buttons, two start options and four labels; each button and option is
 * wired to NeuesSpiel_Action or KanonenOderGeld_Action with its own index. Event_Open resets the
 * option and the name from App and decides whether Open Game and Cancel are offered. The buttons
 * end the dialog through done(). closeEvent turns any other close into a deferred Cancel press.
 * The finished signal, emitted inside done(), repaints the main window.
 */
#include "ui/lifecycle/NeuesSpielFenster640.h"

#include <QCloseEvent>

#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/GeldTexte.h"
#include "texts/Languages.h"
#include "texts/quendaltexte.h"

namespace {

// Counted in code points by firmName, not in UTF-16 units.
constexpr int kNameLength = 20;
// A saved-games path equal to this text counts as unknown, just like an empty one.
const char* const kNotAvailableYet = "Not available yet";

platform::WindowSlot<NeuesSpielFenster640>& slot() {
    static platform::WindowSlot<NeuesSpielFenster640> s;
    return s;
}

// The same test decides in Event_Open whether Open Game is shown, and in NeuesSpiel_Action whether
// the browser or the file import runs.
bool savedGamesFolderKnown(const App& app) {
    return !app.PathtosavedGames.empty() && app.PathtosavedGames != kNotAvailableYet;
}

// Repaints the main window at once, so it is whole again before a loader opens.
void refreshMainWindow() {
    // Does nothing when there is no main window.
    if (QWidget* main = platform::mainWindow()) main->repaint();
}

// Design geometry in the dialog's coordinates.
const QRect kEditField1{13, 46, 168, 22};
const QRect kGroupBox1{13, 80, 303, 99};
const QRect kOk{247, 202, 69, 20};
const QRect kOpenGame{137, 202, 98, 20};
const QRect kCancel{13, 202, 98, 20};
const QRect kOption0{19, 97, 288, 20};
const QRect kOption1{19, 135, 288, 20};
const QRect kNote1{35, 114, 146, 20};
const QRect kNote2{35, 151, 272, 20};
const QRect kLengthNote{189, 48, 127, 20};
const QRect kPrompt{13, 14, 303, 20};

}  // namespace

NeuesSpielFenster640::NeuesSpielFenster640() : platform::Sheet(QSize(340, 235)) {
    shell::frameWindow(this, "NeuesSpielFenster640");
    platform::setWindowCaption(this, Languages::FileNew());
    CreateControls();
    platform::onEvent(this, &QDialog::finished, [this] { Event_Close(); });
}

NeuesSpielFenster640& NeuesSpielFenster640::instance() {
    return slot().get();
}

NeuesSpielFenster640* NeuesSpielFenster640::find() {
    return slot().find();
}

void NeuesSpielFenster640::presentModal() {
    NeuesSpielFenster640& dialog = instance();
    dialog.Event_Open();
    dialog.showModal();
}

void NeuesSpielFenster640::CreateControls() {
    // Each press handler captures its own index, so one action method serves OK, Open Game and
    // Cancel.
    const auto button = [this](int64_t index, const QRect& rect, const std::string& caption) {
        auto& b = buttons_.add(index, new QPushButton(this));
        b.setGeometry(rect);
        b.setFont(platform::systemFont());
        platform::setCaption(&b, caption);
        platform::onPress(&b, [this, index] { NeuesSpiel_Action(index); });
    };
    const auto label = [this](QWidget* parent, int64_t index, const QRect& rect,
                              const std::string& text, const QFont& font) {
        auto& l = texts_.add(index, new QLabel(parent));
        platform::placeInWindow(&l, rect);
        l.setFont(font);
        platform::setCaption(&l, text);
    };
    // Options are always created inside groupBox1_, so the group box must exist before option is
    // called, as it does from its creation onwards below.
    const auto option = [this](int64_t index, const QRect& rect, const std::string& caption) {
        auto& r = options_.add(index, new QRadioButton(groupBox1_));
        platform::placeInWindow(&r, rect);
        r.setFont(platform::systemFont());
        platform::setCaption(&r, caption);
        platform::onPress(&r, [this, index] { KanonenOderGeld_Action(index); });
    };

    editField1_ = platform::make<QLineEdit>(this, QStringLiteral("EditField1"), kEditField1);
    editField1_->setFont(platform::systemFont());
    platform::onPlayerTextEdit(editField1_, [this](const QString&) { EditField1_TextChange(); });
    button(0, kOk, "OK");
    button(1, kOpenGame, Languages::FileOpen());
    groupBox1_ = platform::make<QGroupBox>(this, QStringLiteral("GroupBox1"), kGroupBox1);
    groupBox1_->setFont(platform::systemFont());
    platform::setCaption(groupBox1_, quendaltexte::StartWith());
    option(0, kOption0, GeldTexte::CashAndDept1());
    option(1, kOption1, GeldTexte::CashAndDept2());
    // Each note sits in the group box just under the option it explains (y 114 under 97, y 151
    // under 135); the length note sits beside the name field.
    label(groupBox1_, 1, kNote1, GeldTexte::CashAndDept3(), platform::smallSystemFont());
    label(groupBox1_, 2, kNote2, GeldTexte::CashAndDept4(), platform::smallSystemFont());
    label(this, 3, kLengthNote, quendaltexte::FirmenBuchstaben(), platform::smallSystemFont());
    button(2, kCancel, Languages::Cancelbutton());
    label(this, 0, kPrompt, quendaltexte::WhatWillYouNameYourFirm(),
          platform::systemFont(platform::kSystemFontSize, true));

    setDefaultButton(&NeuesSpiel(0));
    setCancelButton(&NeuesSpiel(2));
}

// Sets the start option to 0 both on screen and in App.Startenmit, so the two agree even if the
// player never touches the options. An empty firm name is replaced by a default before it is
// shown.
void NeuesSpielFenster640::Event_Open() {
    App& app = App::instance();
    KanonenOderGeld(0).setChecked(true);
    app.Startenmit = 0;
    if (app.NameDerFirma.empty()) app.NameDerFirma = "Quendal";
    EditField1().setText(QString::fromStdString(app.NameDerFirma));
    const bool offerOpenGame = savedGamesFolderKnown(app);
    NeuesSpiel(1).setEnabled(offerOpenGame);
    NeuesSpiel(1).setVisible(offerOpenGame);
    // At start-up there must be a game afterwards: no Cancel, so Escape and the
    // window's close do nothing either.
    NeuesSpiel(2).setEnabled(!app.Programmstart);
    NeuesSpiel(2).setVisible(!app.Programmstart);
}

// Routes the typed text through App's RemoveChr13Method by way of the Fix_Remove_chr13_Str member.
// It writes the result back only when it differs, then always puts the cursor at the end.
void NeuesSpielFenster640::EditField1_TextChange() {
    App& app = App::instance();
    const QString typed = EditField1().text();
    app.Fix_Remove_chr13_Str = typed.toStdString();
    app.RemoveChr13Method();
    const QString cleaned = QString::fromStdString(app.Fix_Remove_chr13_Str);
    if (cleaned != typed) EditField1().setText(cleaned);  // setText raises no change
    EditField1().setCursorPosition(static_cast<int>(EditField1().text().size()));
}

// Cuts the text at 20 code points, so a character outside the Basic Multilingual Plane counts
// once. For example, 25 typed letters keep the first 20, and shorter names come back unchanged.
QString NeuesSpielFenster640::firmName(const QString& typed) {
    const QList<uint> codePoints = typed.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             std::min<qsizetype>(codePoints.size(), kNameLength));
}

// Each case sets App.au and NeuesSpielErgebnis before calling done(), so whoever reads them after
// the dialog returns sees the outcome; any other index does nothing.
void NeuesSpielFenster640::NeuesSpiel_Action(int64_t index) {
    App& app = App::instance();
    switch (index) {
        case 0:
            app.au = true;
            app.NameDerFirma = firmName(EditField1().text()).toStdString();
            app.NeuesSpielErgebnis = NewGameResult::OK;
            done(QDialog::Accepted);
            break;
        case 1: {
            app.au = false;
            app.NeuesSpielErgebnis = NewGameResult::OpenGame;
            // Taken before done(), with the same test that decided whether this button was shown
            // at all.
            const bool browser = savedGamesFolderKnown(app);
            // Hidden, and the main window repainted, before the loader runs.
            done(QDialog::Rejected);
            if (browser) {
                app.FileOpenPreMethod();
            } else {
                app.FileImportMethod();
            }
            break;
        }
        case 2:
            app.au = false;
            app.NeuesSpielErgebnis = NewGameResult::Cancel;
            done(QDialog::Rejected);
            break;
        default:
            break;
    }
}

// Stores the pressed option's index as the start option: 0 for the first option, 1 for the second.
void NeuesSpielFenster640::KanonenOderGeld_Action(int64_t index) {
    App::instance().Startenmit = index;
}

void NeuesSpielFenster640::closeEvent(QCloseEvent* event) {
    // However a request to close arrives, it stands for Cancel, so at start-up, with
    // no Cancel offered, it does nothing. The buttons end the dialog with done().
    event->ignore();
    pressLaterWhileOpen([this] { pressCancel(); });
}

// Connected to finished, which fires whichever button ended the dialog, so the main window is
// redrawn after every close.
void NeuesSpielFenster640::Event_Close() {
    refreshMainWindow();
}
