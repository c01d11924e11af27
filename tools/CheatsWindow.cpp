/*
 * Builds the cheats sheet and routes both buttons by index through CheatsButtons_Action. Index 0
 * (OK, the default button) passes the field's text to tools::cheatsOK, with this window's close as
 * the closing step. Index 1 (Cancel) only closes. One shared instance lives in a function-local
 * WindowSlot.
 */
#include "tools/CheatsWindow.h"

#include <QLabel>
#include <QLineEdit>

#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/Cheats.h"
#include "texts/Languages.h"
#include "tools/CheatCodes.h"

namespace {

// Function-local static: the slot is made on first use and shared by instance() and find().
platform::WindowSlot<CheatsWindow>& slot() {
    static platform::WindowSlot<CheatsWindow> windows;
    return windows;
}

}  // namespace

CheatsWindow::CheatsWindow() : Sheet({372, 94}) {
    shell::frameWindow(this, "CheatsWindow");
    platform::setWindowCaption(this, "Cheats Window");
    const QFont font = platform::systemFont();
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { CheatsButtons_Action(i); });
    auto addButton = [&](int64_t index, const QRect& rect, const std::string& caption) {
        auto& button = buttons_.add(index, new QPushButton(this));
        platform::place(&button, rect);
        button.setFont(font);
        platform::setCaption(&button, caption);
        return &button;
    };
    setDefaultButton(addButton(0, {283, 54, 69, 20}, "OK"));
    prompt_ = platform::make<QLabel>(this, QStringLiteral("StaticText1"), {20, 20, 241, 20});
    prompt_->setFont(font);
    platform::setCaption(prompt_, Cheats::CheatIntroText());
    field_ = platform::make<QLineEdit>(this, QStringLiteral("EditField1"), {20, 52, 241, 22});
    field_->setFont(font);
    // Not the cancel button: Escape does not press it.
    addButton(1, {283, 20, 69, 20}, Languages::Cancelbutton());
    // Focus starts in the field, so the code can be typed at once.
    field_->setFocus();
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
}

CheatsWindow& CheatsWindow::instance() {
    return slot().get();
}

CheatsWindow* CheatsWindow::find() {
    return slot().find();
}

void CheatsWindow::CheatsButtons_Action(int64_t index) {
    // Cleared on every press, so a Sandglass from an earlier OK cannot open the start window
    // again.
    Zblr = false;
    if (index == 1) {
        close();
    } else if (index == 0) {
        // The field's text goes over as UTF-8 through toStdString.
        tools::cheatsOK(App::instance(), field_->text().toStdString(), Zblr, [this] { close(); });
    }
}

void CheatsWindow::Event_ScaleFactorChanged() {
    update();
}

void CheatsWindow::pressCloseBox() {
    CheatsButtons_Action(1);
}
