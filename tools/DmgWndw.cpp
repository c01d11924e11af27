/*
 * Builds the 539×225 notice sheet: an app icon, a wrapped description, a one-line label, a
 * checkbox with a wrapped note under it, and one OK button. OK writes the checkbox state into
 * DmgWndwModule::DmgWndwVar(1) and closes the sheet. The label helper sets plain, non-interactive,
 * top-left text and shrinks a wrapped text until it fits.
 */
#include "tools/DmgWndw.h"

#include "engine/DmgWndwModule.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/PictureCanvas.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"
#include "texts/DmgWndwModule.h"

namespace {

platform::WindowSlot<DmgWndw>& slot() {
    static platform::WindowSlot<DmgWndw> theSlot;
    return theSlot;
}

}  // namespace

DmgWndw& DmgWndw::instance() {
    return slot().get();
}

DmgWndw* DmgWndw::find() {
    return slot().find();
}

DmgWndw::DmgWndw() : platform::Sheet({539, 225}) {
    platform::setWindowCaption(this, DmgWndwModule::DmgWndwTitleText());
    shell::frameWindow(this, "DmgWndw");

    pushButton1_ =
        platform::make<QPushButton>(this, QStringLiteral("PushButton1"), {439, 185, 80, 20});
    pushButton1_->setFont(platform::systemFont());
    platform::setCaption(pushButton1_, "OK");
    platform::onPress(pushButton1_, [this] { PushButton1_Action(); });
    setDefaultButton(pushButton1_);
    // The same button is both default and cancel, so Return and Escape both go through
    // PushButton1_Action and store the checkbox state.
    setCancelButton(pushButton1_);

    dmgLabel_ = label(QStringLiteral("DmgLabel"), {64, 20, 450, 53},
                      DmgWndwModule::DmgWndwDescrText(), true);

    appiconCanvas_ = platform::make<shell::PictureCanvas>(this, QStringLiteral("AppiconCanvas"),
                                                          {20, 20, 32, 32});
    appiconCanvas_->setBackdrop(Pictures::Quendal32());
    // Keyboard focus skips the icon.
    appiconCanvas_->setFocusPolicy(Qt::NoFocus);

    labels_.add(0, label(QStringLiteral("Label1(0)"), {64, 72, 450, 20},
                         DmgWndwModule::DmgWhileRunningText(), false));

    checkBox1_ = platform::make<QCheckBox>(this, QStringLiteral("CheckBox1"), {64, 104, 455, 20});
    checkBox1_->setFont(platform::systemFont());
    platform::setCaption(checkBox1_, DmgWndwModule::DmgWndwChbText());
    // Each new sheet starts unchecked, whatever DmgWndwVar(1) held before.
    checkBox1_->setChecked(false);

    labels_.add(1, label(QStringLiteral("Label1(1)"), {64, 136, 450, 39},
                         DmgWndwModule::DmgWndwChbSubtext(), true));

    // Tab moves from OK to the checkbox.
    setTabOrder(pushButton1_, checkBox1_);
}

QLabel* DmgWndw::label(const QString& name, const QRect& rect, const std::string& text,
                       bool multiline) {
    auto* l = platform::make<QLabel>(this, name, rect);
    // Plain text, so the characters of the module's text are shown literally and not read as
    // markup.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(multiline);
    l->setText(platform::displayText(text));
    l->setFont(platform::systemFont());
    // A wrapped text steps its font down only when its lines would not fit the height.
    for (int size = platform::kSystemFontSize; multiline && size > 8; --size) {
        l->setFont(platform::systemFont(size));
        // The loop stops at the first size whose wrapped height fits; if even size 9 overflows,
        // the loop ends and the font stays at 9.
        if (l->heightForWidth(rect.width()) <= rect.height()) break;
    }
    return l;
}

void DmgWndw::PushButton1_Action() {
    // The checkbox state is written on every OK, whether or not it changed.
    DmgWndwModule::DmgWndwVar(1) = CheckBox1().isChecked();
    close();
}

void DmgWndw::AppiconCanvas_ScaleFactorChanged() {
    AppiconCanvas().update();
}
