/*
 * Ties one slider, its arrows and its text label to the money of one direction, while the sheet
 * keeps ownership of the controls. Nothing is cached: each call to available asks App, so offer
 * and write always use the current money. Every change of value ends in write, which rebuilds the
 * text from the available money and the amount. The arrows go through bank::stepDown and
 * bank::stepUp, and the value changes only when these give one back. The make functions create the
 * controls with their starting setup, and offer later replaces the range's maximum.
 */
#include "bank/AmountRow.h"

#include <QLabel>

#include "engine/App.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PageStep.h"
#include "platform/widgets/UpDownArrows.h"

namespace bank {

AmountRow::AmountRow(Direction direction, platform::AmountSlider& slider,
                     platform::UpDownArrows& arrows, QLabel& text)
    : direction_(direction), slider_(slider), arrows_(arrows), text_(text) {}

int64_t AmountRow::amount() const {
    return slider_.value();
}

int64_t AmountRow::available() const {
    return bank::available(App::instance(), direction_);
}

void AmountRow::offer() {
    slider_.setMaximum(available());
    // The text is written from the slider's value as read back, so it shows what the slider
    // actually holds after setMaximum and setValue.
    slider_.setValue(1);
    write(slider_.value());
}

void AmountRow::write(int64_t amount) {
    text_.setText(QString::fromStdString(amountText(available(), amount)));
}

void AmountRow::SetPagestep() {
    // Reads the current maximum, so the step follows whatever range offer last set.
    slider_.setPageStep(platform::pageStepFor(slider_.maximum()));
}

void AmountRow::activate() {
    slider_.setEnabled(true);
    text_.setVisible(true);
    text_.setEnabled(true);
    arrows_.setEnabled(true);
}

// Visibility is left as it is, so a hidden text stays hidden and a shown one stays shown, greyed.
void AmountRow::deactivate() {
    slider_.setEnabled(false);
    text_.setEnabled(false);
    arrows_.setEnabled(false);
}

void AmountRow::sliderMoved() {
    write(slider_.value());
}

void AmountRow::stepDown() {
    // stepDown gets no bound, since 1 is the floor; stepUp is also given the slider's maximum.
    if (const auto next = bank::stepDown(slider_.value())) {
        slider_.setValue(*next);
        write(*next);
    }
}

void AmountRow::stepUp() {
    if (const auto next = bank::stepUp(slider_.value(), slider_.maximum())) {
        slider_.setValue(*next);
        write(*next);
    }
}

platform::AmountSlider* makeAmountSlider(QWidget* parent, const QString& name) {
    auto* slider = new platform::AmountSlider(parent);
    slider->setObjectName(name);
    slider->setRange(1, 100);
    slider->setValue(1);
    slider->setLineStep(1);
    slider->setPageStep(20);
    return slider;
}

platform::UpDownArrows* makeArrows(QWidget* parent, const QString& name) {
    auto* arrows = new platform::UpDownArrows(parent);
    arrows->setObjectName(name);
    return arrows;
}

QLabel* makeAmountText(QWidget* parent, const QString& name) {
    auto* text = new QLabel(QStringLiteral("Text:"), parent);
    text->setObjectName(name);
    text->setFont(platform::systemFont());
    text->setAlignment(Qt::AlignCenter);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    return text;
}

}  // namespace bank
