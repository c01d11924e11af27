#include "platform/widgets/PlayerEvents.h"

#include <memory>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>

#include "platform/widgets/Application.h"

namespace platform {

void onPress(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { guarded(handler); });
}

void onPlayerValueChange(QAbstractSlider* slider, std::function<void(int)> handler) {
    // Every user action goes through QAbstractSlider::triggerAction, which emits
    // actionTriggered with the new position set and then calls setValue(position).
    // The value changes exactly when position and value differ at that moment.
    auto pending = std::make_shared<bool>(false);
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [slider, pending](int) {
        *pending = slider->sliderPosition() != slider->value();
    });
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider,
                     [pending, handler = std::move(handler)](int value) {
                         if (!*pending) return;
                         *pending = false;
                         guarded([&] { handler(value); });
                     });
}

void onPlayerTextEdit(QLineEdit* field, std::function<void(const QString&)> handler) {
    QObject::connect(
        field, &QLineEdit::textEdited, field,
        [handler = std::move(handler)](const QString& text) { guarded([&] { handler(text); }); });
}

void onPlayerChoice(QComboBox* box, std::function<void(int)> handler) {
    QObject::connect(box, &QComboBox::activated, box, [handler = std::move(handler)](int index) {
        guarded([&] { handler(index); });
    });
}

}  // namespace platform
