#include "trade/buy/TradeControls.h"

#include <QLabel>
#include <QPainter>

#include "platform/core/CheckedArray.h"
#include "shell/Pictures.h"
#include "texts/Warentexte.h"

namespace trade {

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

QLabel* centredLabel(QWidget* parent, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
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

}  // namespace trade
