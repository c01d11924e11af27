#include "trade/sell/SaleSheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/GeldTexte.h"
#include "texts/Languages.h"
#include "texts/Warentexte.h"

namespace sell {

using namespace buy;

SaleSheet::SaleSheet(QSize designSize)
    : platform::Sheet(designSize), designHeight_(designSize.height()), layout_(designSize) {
    platform::setWindowCaption(this, CommandswindowBefehle::Befehl2());
}

void SaleSheet::addButtons(const QRect& ok, const QRect& cancel) {
    // "OK" is the same in every language.
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setFont(platform::systemFont());
    layout_.add(okButton, ok, Right | Bottom);
    buttons_.add(0, okButton);
    auto* cancelButton = new QPushButton(this);
    platform::setCaption(cancelButton, Languages::Cancelbutton());
    cancelButton->setFont(platform::systemFont());
    layout_.add(cancelButton, cancel, Right | Bottom);
    buttons_.add(1, cancelButton);
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { VerkaufButtons_Action(i); });
    setDefaultButton(okButton);
    setCancelButton(cancelButton);
}

void SaleSheet::addCheckBox(const QRect& rect, unsigned anchors) {
    checkBox_ = new QCheckBox(this);
    checkBox_->setObjectName(QStringLiteral("CheckBox1"));
    platform::setCaption(checkBox_, GeldTexte::PlaceSellText());
    checkBox_->setFont(platform::systemFont());
    layout_.add(checkBox_, rect, anchors);
    connect(checkBox_, &QCheckBox::clicked, this, [this] { CheckBox1_Action(); });
}

void SaleSheet::addTimer() {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { Timer1_Action(); });
    timer_->start();
}

void SaleSheet::addHeading(const QRect& rect) {
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("StaticText1"));
    platform::setCaption(heading_, Warentexte::SellMerchandiseFragenText());
    heading_->setFont(platform::systemFont(platform::kSystemFontSize, true));
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_.add(heading_, rect, Left | Top | Right);
}

void SaleSheet::clearHandOver() {
    App& app = App::instance();
    for (int64_t i = 0; i < 4; ++i) {
        app.Gesamtkosten(i) = 0;
        app.Handel(i) = 0;
    }
}

void SaleSheet::SetWndwSize() {
    static constexpr int kWidths[] = {450, 580, 630};
    const int64_t size = App::instance().WndwSize;
    if (size < 0 || size > 2) return;
    setFixedSize(kWidths[size], designHeight_);
}

void SaleSheet::resizeEvent(QResizeEvent* event) {
    platform::Sheet::resizeEvent(event);
    layout_.apply(size());
}

void SaleSheet::showEvent(QShowEvent* event) {
    platform::Sheet::showEvent(event);
    if (opened_) return;
    opened_ = true;
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, [this] { Event_ScaleFactorChanged(); });
    Event_Open();
}

void SaleSheet::Event_ScaleFactorChanged() {
    update();
}

}  // namespace sell
