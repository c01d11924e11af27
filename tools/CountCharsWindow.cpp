/*
 * Builds the character-count sheet: a field, a prompt label (0), an answer label (1) and an OK
 * button. Each text change the field reports rewrites label 1 through tools::countCharsAnswer, and
 * OK and the close box only close the sheet.
 */
#include "tools/CountCharsWindow.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/Cheats.h"
#include "tools/CheatCodes.h"

namespace {

// Created on first use; instance() and find() share it.
platform::WindowSlot<CountCharsWindow>& slot() {
    static platform::WindowSlot<CountCharsWindow> windows;
    return windows;
}

}  // namespace

CountCharsWindow::CountCharsWindow() : Sheet({630, 153}) {
    shell::frameWindow(this, "CountCharsWindow");
    // The title is the code itself, as the game language gives it.
    platform::setWindowCaption(this, Cheats::CountCharsCommand());
    const QFont font = platform::systemFont();
    field_ = platform::make<QLineEdit>(this, QStringLiteral("EditField1"), {18, 52, 592, 22});
    field_->setFont(font);
    platform::onPlayerTextEdit(field_, [this](const QString&) { EditField1_TextChange(); });
    auto addLabel = [&](int64_t index, const QRect& rect, const std::string& text) {
        auto& label = labels_.add(index, new QLabel(this));
        platform::place(&label, rect);
        label.setFont(font);
        platform::setCaption(&label, text);
    };
    addLabel(0, {20, 20, 590, 20}, Cheats::EnterStringText());
    // Until the first change, the answer line holds the lead alone, with no count.
    addLabel(1, {20, 86, 590, 20}, Cheats::EnterStringAnswer());
    ok_ = platform::make<QPushButton>(this, QStringLiteral("PushButton1"), {536, 120, 69, 20});
    ok_->setFont(font);
    platform::setCaption(ok_, "OK");
    platform::onPress(ok_, [this] { PushButton1_Action(); });
    // Default button, so Return closes the sheet.
    setDefaultButton(ok_);
    field_->setFocus();
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
}

CountCharsWindow& CountCharsWindow::instance() {
    return slot().get();
}

CountCharsWindow* CountCharsWindow::find() {
    return slot().find();
}

void CountCharsWindow::EditField1_TextChange() {
    // Recounted from the whole field each time: typing "abc" gives the lead followed by 3.
    labels_(1).setText(tools::countCharsAnswer(field_->text()));
}

void CountCharsWindow::PushButton1_Action() {
    close();
}

void CountCharsWindow::Event_ScaleFactorChanged() {
    update();
}

void CountCharsWindow::pressCloseBox() {
    PushButton1_Action();
}
