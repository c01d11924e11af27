#include "voyage/EreignisfensterMsg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "engine/App.h"
#include "platform/core/Numbers.h"
#include "platform/core/Saturating.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/FloatingWindow.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/UpDownArrows.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/PictureCanvas.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"
#include "texts/Languages.h"

namespace {

platform::WindowSlot<EreignisfensterMsg>& slot() {
    static platform::WindowSlot<EreignisfensterMsg> windows;
    return windows;
}

// The code browser steps round the codes that have a meaning in the report.
constexpr int64_t kLowestCode = 1;
constexpr int64_t kHighestCode = 21;

QLabel* label(QWidget* parent, const QString& name, const QRect& rect, const QString& text) {
    auto* l = platform::make<QLabel>(parent, name, rect);
    l->setFont(platform::systemFont());
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

}  // namespace

// A floating tool window: it stays above the main window without blocking it, and no
// sheet on the main window blocks it (a window of the main window would be).
EreignisfensterMsg::EreignisfensterMsg() : QWidget(nullptr) {
    shell::frameWindow(this, "EreignisfensterMsg");
    platform::makeFloating(this);
    platform::setWindowCaption(this, Languages::EreignisMsg());
    setFixedSize(300, 157);
    CreateControls();
    Event_Open();
}

EreignisfensterMsg& EreignisfensterMsg::instance() {
    const bool fresh = slot().find() == nullptr;
    EreignisfensterMsg& window = slot().get();
    if (fresh) {
        // Placed before it is first shown: moved only once the window manager has
        // framed it, a fresh window would stand lower than a reused one.
        window.placeAtStoredPosition();
        window.show();
    }
    return window;
}

EreignisfensterMsg* EreignisfensterMsg::find() {
    return slot().find();
}

void EreignisfensterMsg::CreateControls() {
    button_ =
        platform::make<QPushButton>(this, QStringLiteral("EreignisButton"), {211, 116, 69, 20});
    button_->setFont(platform::systemFont());
    button_->setText(QStringLiteral("OK"));  // English in every game language
    button_->setDefault(true);
    platform::onPress(button_, [this] { EreignisButton_Action(); });

    arrows_ = platform::make<platform::UpDownArrows>(this, QStringLiteral("UpDownArrows1"),
                                                     {156, 116, 13, 23});
    platform::onEvent(arrows_, &platform::UpDownArrows::up, [this] { UpDownArrows1_Up(); });
    platform::onEvent(arrows_, &platform::UpDownArrows::down, [this] { UpDownArrows1_Down(); });

    code_ = label(this, QStringLiteral("StaticText1"), {172, 118, 27, 20},
                  QStringLiteral("Ohne Titel"));

    text_ = label(this, QStringLiteral("Editfield1"), {20, 14, 260, 84}, QStringLiteral("Text:"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    picture_ =
        platform::make<shell::PictureCanvas>(this, QStringLiteral("Canvas1"), {20, 105, 32, 32});
    picture_->setSource([] { return Pictures::Quendal32(); });
}

void EreignisfensterMsg::Event_Open() {
    arrows_->hide();
    code_->hide();
}

void EreignisfensterMsg::ZeigeNachricht() {
    App& app = App::instance();
    placeAtStoredPosition();
    text_->setText(platform::displayText(app.EreignisNachrichtText()));
    code_->setText(QString::fromStdString(platform::intText(app.Nachricht)));
    // A message from a later event must not hide behind the windows opened since.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void EreignisfensterMsg::placeAtStoredPosition() {
    const App& app = App::instance();
    move(static_cast<int>(app.FensterpositionenH(1)), static_cast<int>(app.FensterpositionenV(1)));
}

void EreignisfensterMsg::EreignisButton_Action() {
    text_->clear();
    close();
}

void EreignisfensterMsg::UpDownArrows1_Up() {
    App& app = App::instance();
    app.Nachricht = sat::add(app.Nachricht, 1);
    if (app.Nachricht > kHighestCode) app.Nachricht = kLowestCode;
    ZeigeNachricht();
}

void EreignisfensterMsg::UpDownArrows1_Down() {
    App& app = App::instance();
    app.Nachricht = sat::sub(app.Nachricht, 1);
    if (app.Nachricht < kLowestCode) app.Nachricht = kHighestCode;
    ZeigeNachricht();
}

void EreignisfensterMsg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // OK is default and cancel button at once.
            event->accept();
            button_->click();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void EreignisfensterMsg::closeEvent(QCloseEvent* event) {
    // The window manager's close acts as OK, which only empties the line and closes.
    text_->clear();
    event->accept();
}
