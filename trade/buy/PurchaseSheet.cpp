#include "trade/buy/PurchaseSheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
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
#include "trade/buy/BuyControls.h"

namespace buy {

PurchaseSheet::PurchaseSheet(QSize designSize)
    : platform::Sheet(designSize), designHeight_(designSize.height()), layout_(designSize) {
    platform::setWindowCaption(this, CommandswindowBefehle::Befehl1());
}

void PurchaseSheet::addButtons(const QRect& ok, const QRect& cancel) {
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { KaufButtons_Action(i); });
    // "OK" is the same in every language.
    auto* okButton = &buttons_.add(0, new QPushButton(QStringLiteral("OK"), this));
    okButton->setFont(platform::systemFont());
    layout_.add(okButton, ok, Right | Bottom);
    auto* cancelButton = &buttons_.add(1, new QPushButton(this));
    platform::setCaption(cancelButton, Languages::Cancelbutton());
    cancelButton->setFont(platform::systemFont());
    layout_.add(cancelButton, cancel, Right | Bottom);
    setDefaultButton(okButton);
    setCancelButton(cancelButton);
}

void PurchaseSheet::addCheckBox(const QRect& rect, unsigned anchors) {
    checkBox_ = new QCheckBox(this);
    checkBox_->setObjectName(QStringLiteral("CheckBox1"));
    platform::setCaption(checkBox_, GeldTexte::PlacePurchaseText());
    checkBox_->setFont(platform::systemFont());
    layout_.add(checkBox_, rect, anchors);
    connect(checkBox_, &QCheckBox::clicked, this, [this] { CheckBox1_Action(); });
}

void PurchaseSheet::addTimer() {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { Timer1_Action(); });
    timer_->start();
}

void PurchaseSheet::addHeading(const QRect& rect) {
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("StaticText1"));
    platform::setCaption(heading_, Warentexte::BuyMerchandiseFragenText());
    heading_->setFont(platform::systemFont(platform::kSystemFontSize, true));
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_.add(heading_, rect, Left | Top | Right);
}

void PurchaseSheet::addCanvas(const QRect& rect) {
    canvas_ = new PictureCanvas(this);
    canvas_->setObjectName(QStringLiteral("Canvas1"));
    layout_.add(canvas_, rect, Left | Bottom);
}

void PurchaseSheet::clearHandOver() {
    App& app = App::instance();
    for (int64_t i = 0; i < 4; ++i) {
        app.Gesamtkosten(i) = 0;
        app.Handel(i) = 0;
    }
}

void PurchaseSheet::chooseTarget() {
    App& app = App::instance();
    app.PlaceToWarehouse = false;
    rf = 0;
    PlaceToShipDisplay();
    if (app.AktuellerOrt != 0) {
        checkBox_->setEnabled(false);
        return;
    }
    checkBox_->setEnabled(true);
    app.ShipBelegtMethode();
    if (app.ShipBelegt == app.ShipsHold) {
        SetPlaceToWarehouse();
        checkBox_->setChecked(true);
    }
}

void PurchaseSheet::CheckBox1_Action() {
    if (checkBox_->isChecked()) {
        SetPlaceToWarehouse();
        return;
    }
    App::instance().PlaceToWarehouse = false;
    rf = 0;
    PlaceToShipDisplay();
}

void PurchaseSheet::SetPlaceToWarehouse() {
    App::instance().PlaceToWarehouse = true;
    rf = 1;
    PlaceToHouseDisplay();
}

void PurchaseSheet::SetWndwSize() {
    static constexpr int kWidths[] = {450, 580, 630};
    const int64_t size = App::instance().WndwSize;
    if (size < 0 || size > 2) return;
    setFixedSize(kWidths[size], designHeight_);
}

void PurchaseSheet::resizeEvent(QResizeEvent* event) {
    platform::Sheet::resizeEvent(event);
    layout_.apply(size());
}

void PurchaseSheet::showEvent(QShowEvent* event) {
    platform::Sheet::showEvent(event);
    if (opened_) return;
    opened_ = true;
    if (QWindow* window = windowHandle()) {
        connect(window, &QWindow::screenChanged, this, [this] {
            Event_ScaleFactorChanged();
            Canvas1_ScaleFactorChanged();
        });
    }
    Event_Open();
}

void PurchaseSheet::Event_ScaleFactorChanged() {
    update();
}

void PurchaseSheet::Canvas1_ScaleFactorChanged() {
    canvas_->update();
}

QLabel* centredLabel(QWidget* parent, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace buy
