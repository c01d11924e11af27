/*
 * Builds and runs the help windows from their help::Design, with one window per kind held in its
 * own static WindowSlot. A window found new by instance() takes its size from App.WndwSize and its
 * text size from App.ShTsize before it shows; showShared then restores, raises and activates it.
 * The slider and the two pictures write App.ShTsize, SetLbFontSizeMethod puts it back on slider
 * and font, and App.CheckForHelpWndwMethod follows. Every resize reruns help::layoutFor, so the
 * controls follow the window.
 */
#include "help/HelpWindow.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QSlider>
#include <stdexcept>

#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/FloatingWindow.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"

namespace {

// Each kind has its own function-local slot, built on first use; its lambda builds a window from
// that kind's design.
platform::WindowSlot<HelpWindow>& slot(Window window) {
    static platform::WindowSlot<HelpWindow> hints(
        [] { return new HelpWindow(help::design(Window::Hilfefenster)); });
    static platform::WindowSlot<HelpWindow> original(
        [] { return new HelpWindow(help::design(Window::HilfeOriginalFenster)); });
    static platform::WindowSlot<HelpWindow> lender(
        [] { return new HelpWindow(help::design(Window::HilfeGeldgeberFenster)); });
    // Only the three help kinds have a slot; any other Window throws, as help::design does.
    switch (window) {
        case Window::Hilfefenster:
            return hints;
        case Window::HilfeOriginalFenster:
            return original;
        case Window::HilfeGeldgeberFenster:
            return lender;
        default:
            throw std::invalid_argument("not a help window");
    }
}

// Black on white in every state and appearance, as a page of text.
void setPageColours(QWidget* text) {
    QPalette palette = text->palette();
    // Setting all three colour groups keeps the page white on black text also while the window is
    // inactive or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    text->setPalette(palette);
}

}  // namespace

HelpWindow::HelpWindow(const help::Design& design) : QWidget(nullptr), design_(design) {
    shell::frameWindow(this, design.name);
    platform::makeFloating(this);
    // The title is how the shell finds the window: set first, never changed.
    platform::setWindowCaption(this, design.title({}));
    setMinimumSize(design.minimum);
    setMaximumSize(design.maximum);
    resize(design.designSize);
    CreateControls();
    // A move to a screen of another density repaints the window and its pictures.
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
    // Each picture gets its own handler, which captures its index so the right picture repaints.
    for (int64_t index : pictures_.indices())
        platform::onScaleChange(&pictures_(index),
                                [this, index] { SizeCanvas_ScaleFactorChanged(index); });
}

HelpWindow& HelpWindow::instance(Window window) {
    // This test must come before get(): once get() has made the window, find() no longer returns
    // nullptr, and only a new window gets Event_Open and show.
    const bool opening = find(window) == nullptr;
    HelpWindow& help = slot(window).get();
    if (opening) {
        help.Event_Open();
        help.show();
    }
    return help;
}

HelpWindow* HelpWindow::find(Window window) {
    return slot(window).find();
}

void HelpWindow::showShared(Window window) {
    HelpWindow& help = instance(window);
    // Only the minimized bit is cleared, so a maximized or full-screen state stays.
    if (help.isMinimized()) help.setWindowState(help.windowState() & ~Qt::WindowMinimized);
    help.show();
    help.raise();
    help.activateWindow();
}

void HelpWindow::CreateControls() {
    // The controls are placed for the design size; resizeEvent moves them once the window takes
    // another size.
    const help::Layout layout = help::layoutFor(design_, design_.designSize);

    text_ = platform::make<QPlainTextEdit>(this, QStringLiteral("Hilfefenstertext"), layout.text);
    text_->setReadOnly(true);
    // Selectable for copying, without a caret; the keys scroll the page.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setFocusPolicy(Qt::StrongFocus);
    text_->setTabChangesFocus(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // 18 points is kTextSizes position 1, the position the slider is given below.
    text_->setFont(platform::namedFont(QString::fromLatin1(design_.fontFamily), 18));
    setPageColours(text_);
    // The texts keep their CR line ends; each one breaks the line here.
    text_->setPlainText(platform::displayText(design_.text()));

    pictures_.onEach(&help::SizeCanvas::mouseDown,
                     [this](int64_t index) { SizeCanvas_MouseDown(index); });
    auto addPicture = [this](int64_t index, const QRect& rect, const QPixmap& picture) {
        auto& canvas = pictures_.add(index, new help::SizeCanvas(index, this));
        platform::place(&canvas, rect);
        canvas.setBackdrop(picture);
    };
    addPicture(0, layout.smallPicture, Pictures::SizeSmPict());
    addPicture(1, layout.largePicture, Pictures::SizeBigPict());

    slider_ = platform::make<QSlider>(this, QStringLiteral("Slider1"), layout.slider);
    slider_->setOrientation(Qt::Horizontal);
    // The range 0 to 5 matches the six entries of kTextSizes, one size per slider position.
    slider_->setRange(0, 5);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setTracking(true);
    slider_->setTickPosition(QSlider::NoTicks);
    slider_->setFocusPolicy(Qt::StrongFocus);
    // The design position comes before the handler, so building a window writes no size.
    slider_->setValue(1);
    platform::onPlayerValueChange(slider_, [this](int) { Slider1_ValueChanged(); });

    setTabOrder(text_, slider_);
}

void HelpWindow::Event_Open() {
    SetWndwSize();
    SetLbFontSizeMethod();
}

void HelpWindow::SetWndwSize() {
    // A WndwSize outside 0 to 2 gives nullopt, and the window keeps its current size.
    if (const std::optional<QSize> size = help::sizeForClass(design_, App::instance().WndwSize))
        resize(*size);
}

void HelpWindow::SetLbFontSizeMethod() {
    App& app = App::instance();
    std::optional<int> position = help::sliderPosition(app.ShTsize);
    if (!position) {
        app.ShTsize = help::kTextSizes.front();
        position = 0;
    }
    slider_->setValue(*position);
    text_->setFont(platform::namedFont(QString::fromLatin1(design_.fontFamily),
                                       static_cast<int>(app.ShTsize)));
}

void HelpWindow::Slider1_ValueChanged() {
    App& app = App::instance();
    if (const std::optional<int64_t> size = help::sizeAt(slider_->value())) app.ShTsize = *size;
    SetLbFontSizeMethod();
    app.CheckForHelpWndwMethod();
}

// Example: at 24 points a press on picture 0 stores 18 and moves the slider to position 2. An
// index other than 0 or 1 changes no size but still refreshes.
bool HelpWindow::SizeCanvas_MouseDown(int64_t index) {
    App& app = App::instance();
    if (index == 0) {
        app.ShTsize = help::smaller(app.ShTsize);
    } else if (index == 1) {
        app.ShTsize = help::larger(app.ShTsize);
    }
    SetLbFontSizeMethod();
    app.CheckForHelpWndwMethod();
    slider_->setValue(help::sliderPosition(app.ShTsize).value_or(0));
    return true;
}

void HelpWindow::SizeCanvas_ScaleFactorChanged(int64_t index) {
    pictures_(index).update();
}

void HelpWindow::Event_ScaleFactorChanged() {
    update();
}

// The base handler runs first; applyLayout then places the controls for the new size().
void HelpWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout();
}

void HelpWindow::applyLayout() {
    const help::Layout layout = help::layoutFor(design_, size());
    text_->setGeometry(layout.text);
    pictures_(0).setGeometry(layout.smallPicture);
    slider_->setGeometry(layout.slider);
    pictures_(1).setGeometry(layout.largePicture);
}
