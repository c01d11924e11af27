/*
 * Holds two helpers the trade sheets build with. goodName turns good 0 to 3 into its Warentexte
 * function through a table built once, on the first call. centredLabel makes a centred label in
 * the font it is given.
 */
#include "trade/buy/TradeControls.h"

#include <QLabel>

#include "platform/core/CheckedArray.h"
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

}  // namespace trade
