/*
 * Builds and runs the frame shared by the trade sheets. The constructor takes each sheet's words.
 * Each add call, made by a subclass, creates one part, places it in the anchor layout by its
 * design rectangle, and binds it to a virtual handler the subclass overrides. The layout places
 * the parts again on every resize. A width class fixes the height at the design height. The
 * subclass's Event_Open runs on the first show only, so every part built in the constructor exists
 * by then.
 */
#include "trade/buy/TradeSheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "shell/PictureCanvas.h"
#include "shell/Pictures.h"
#include "texts/Languages.h"
#include "trade/buy/TradeControls.h"

namespace trade {

TradeSheet::TradeSheet(QSize designSize, const SheetWords& words, QWidget* parent)
    : platform::Sheet(designSize, parent),
      designHeight_(designSize.height()),
      layout_(designSize),
      buttons_(words.buttonArray),
      checkBoxText_(words.checkBox),
      headingText_(words.heading) {
    platform::setWindowCaption(this, words.title);
    platform::onScaleChange(this, [this] { screenChanged(); });
}

void TradeSheet::addButtons(const QRect& ok, const QRect& cancel) {
    // The handler receives the index of the clicked button: 0 for OK, 1 for Cancel.
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { buttonAction(i); });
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

void TradeSheet::addCheckBox(const QRect& rect, unsigned anchors) {
    checkBox_ = new QCheckBox(this);
    checkBox_->setObjectName(QStringLiteral("CheckBox1"));
    platform::setCaption(checkBox_, checkBoxText_);
    checkBox_->setFont(platform::systemFont());
    layout_.add(checkBox_, rect, anchors);
    platform::onPress(checkBox_, [this] { CheckBox1_Action(); });
}

void TradeSheet::addTimer() {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    // Ticks come every 1000 ms for as long as the sheet lives.
    timer_->setInterval(1000);
    platform::onTick(timer_, [this] { Timer1_Action(); });
    timer_->start();
}

void TradeSheet::addHeading(const QRect& rect) {
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("StaticText1"));
    platform::setCaption(heading_, headingText_);
    heading_->setFont(platform::systemFont(platform::kSystemFontSize, true));
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_.add(heading_, rect, Left | Top | Right);
}

QWidget* TradeSheet::addCanvas(const QRect& rect) {
    // The firm's picture; asked for at every paint, so it follows the appearance.
    auto* canvas = new shell::PictureCanvas(this);
    canvas->setSource([] { return Pictures::Quendal32(); });
    canvas->setObjectName(QStringLiteral("Canvas1"));
    layout_.add(canvas, rect, Left | Bottom);
    return canvas;
}

void TradeSheet::clearHandOver() {
    App& app = App::instance();
    // All four goods are cleared, whatever the sheet.
    for (int64_t i = 0; i < 4; ++i) {
        app.Gesamtkosten(i) = 0;
        app.Handel(i) = 0;
    }
}

void TradeSheet::SetWndwSize() {
    static constexpr int kWidths[] = {450, 580, 630};
    const int64_t size = App::instance().WndwSize;
    // Any class outside 0 to 2 returns before setFixedSize and leaves the size as it was. Example:
    // class 1 gives a width of 580 at the design height.
    if (size < 0 || size > 2) return;
    setFixedSize(kWidths[size], designHeight_);
}

void TradeSheet::resizeEvent(QResizeEvent* event) {
    platform::Sheet::resizeEvent(event);
    // The base class handles the resize first; every anchored part is then placed for the new
    // size.
    layout_.apply(size());
}

void TradeSheet::showEvent(QShowEvent* event) {
    platform::Sheet::showEvent(event);
    // A later show after hiding does not run Event_Open again, so the hand-over and the amounts
    // are not cleared twice.
    if (opened_) return;
    opened_ = true;
    Event_Open();
}

void TradeSheet::Event_ScaleFactorChanged() {
    update();
}

}  // namespace trade
