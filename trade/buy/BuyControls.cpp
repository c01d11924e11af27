#include "trade/buy/BuyControls.h"

#include <QLabel>
#include <QPainter>

#include "platform/core/CheckedArray.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/PageStep.h"
#include "shell/Pictures.h"
#include "texts/GeldTexte.h"
#include "texts/Warentexte.h"

namespace buy {

std::string goodName(int64_t good) {
    using Name = std::string (*)(std::string_view);
    static const platform::CheckedArray<Name, 4> names = [] {
        platform::CheckedArray<Name, 4> table;
        table(0) = Warentexte::Waren1;
        table(1) = Warentexte::Waren2;
        table(2) = Warentexte::Waren3;
        table(3) = Warentexte::Waren4;
        return table;
    }();
    return names(good)({});
}

std::string amountText(int64_t amount) {
    return texts::fillPlaceholder(GeldTexte::KaufTextMitte(), "#Value", amount);
}

void showNumber(QLabel* label, int64_t number) {
    label->setText(QString::number(number));
}

void setPagestep(platform::AmountSlider& slider, QLabel& centreText) {
    centreText.setText(QString::fromStdString(amountText(slider.value())));
    slider.setPageStep(platform::pageStepFor(slider.maximum()));
}

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    const QPixmap picture = Pictures::Quendal32();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

}  // namespace buy
