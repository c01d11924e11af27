/*
 * Shows the about dialog: a framed band at the top with the maker's name and a picture, the
 * product name, the version and maker's notice, a credit line and an OK button. Controls are
 * placed at a 400×220 design size and follow every resize through anchors_. SetWndwSize picks a
 * row of kLayouts for App's WndwSize, resizes the window and moves the version, product and credit
 * labels to that row's tops. Colours and the band are redone on each paint from the current light
 * or dark appearance. One instance lives in a slot; showShared opens it, and OK, Return or a press
 * on the window closes it.
 */
#include "ui/lifecycle/AboutWindow.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <array>

#include "engine/App.h"
#include "engine/Version.h"
#include "platform/core/Environment.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"
#include "texts/Languages.h"
#include "texts/quendaltexte.h"
#include "ui/lifecycle/SizeClass.h"

namespace {

platform::WindowSlot<AboutWindow>& slot() {
    static platform::WindowSlot<AboutWindow> s;
    return s;
}

// kDesignSize matches the first row of kLayouts, so the smallest class needs no anchor movement.
const QSize kDesignSize{400, 220};
// The band covers the top 60 points, drawn in paintEvent behind the maker's name.
constexpr int kBandHeight = 60;
const QPoint kPictureCorner{97, 47};

// The window size for one size class, the tops of the version, product and credit labels, and the
// product label's height and font size.
struct Layout {
    QSize window;
    int versionTop, productTop, productHeight, productPoints, creditTop;
};

// Rows go from the smallest class to the largest and are chosen by sizeClassRow. For example, the
// second row gives a 470×272 window, the version at y 174, the product name 75 high at 60 points
// and the credit line at y 247.
const std::array<Layout, 3> kLayouts{{
    {{400, 220}, 127, 64, 59, 48, 195},
    {{470, 272}, 174, 64, 75, 60, 247},
    {{570, 340}, 197, 64, 96, 72, 315},
}};

// The product's name at the class's size, or smaller where this desktop's system
// font is too wide for the label: the name is never cut off.
QFont productFont(const QLabel* label, int points) {
    QFont font = platform::systemFont(points);
    while (font.pixelSize() > 8 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void setTop(QWidget* control, int top) {
    // Only the vertical position changes; x and the size stay as the anchors left them.
    control->move(control->x(), top);
}

// The text colour in every state of the window: the maker's name is not dimmed
// when the window is inactive.
void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    // Both states are checked, so the palette is set only when at least one of them differs.
    if (palette.color(QPalette::Active, QPalette::WindowText) == colour &&
        palette.color(QPalette::Inactive, QPalette::WindowText) == colour)
        return;  // unchanged: no new paint request from inside a paint
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

// anchors_ takes the design size, so every rectangle below is in 400×220 coordinates.
AboutWindow::AboutWindow() : QDialog(platform::mainWindow()), anchors_(kDesignSize) {
    shell::frameWindow(this, "AboutWindow");
    platform::setWindowCaption(this, Languages::AboutTitel());
    resize(kDesignSize);
    // These wide limits leave SetWndwSize and the user free to resize the dialog.
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    CreateControls();
}

AboutWindow& AboutWindow::instance() {
    return slot().get();
}

AboutWindow* AboutWindow::find() {
    return slot().find();
}

void AboutWindow::showShared() {
    // Event_Open runs only when the dialog is newly made, so a second call just raises the open
    // dialog without resizing it.
    const bool opening = find() == nullptr;
    AboutWindow& about = instance();
    if (opening) about.Event_Open();
    // Blocks the other windows while open, but the caller does not wait for it.
    about.setWindowModality(Qt::ApplicationModal);
    about.show();
    about.raise();
    about.activateWindow();
}

void AboutWindow::CreateControls() {
    using namespace lifecycle;
    staticText2_ = platform::make<QLabel>(this, QStringLiteral("StaticText2"), {8, 195, 374, 20});
    platform::setCaption(staticText2_, quendaltexte::Untertitel3());
    staticText2_->setFont(platform::systemFont(9));
    staticText2_->setAlignment(Qt::AlignCenter);
    anchors_.add(staticText2_, Left | Right | Bottom);

    // A line along the top of the credit line, inside it: it moves with it.
    separator1_ = new QFrame(staticText2_);
    separator1_->setFrameShape(QFrame::HLine);
    separator1_->setFrameShadow(QFrame::Sunken);
    // The x of 13 is in window coordinates; subtracting the label's left edge of 8 gives 5 inside
    // the label, and y 0 is the label's top edge.
    platform::place(separator1_, QStringLiteral("Separator1"), {13 - 8, 0, 369, 4});
    anchors_.add(separator1_, Left | Right);

    pushButton1_ =
        platform::make<QPushButton>(this, QStringLiteral("PushButton1"), {318, 162, 69, 20});
    pushButton1_->setText(QStringLiteral("OK"));
    pushButton1_->setFont(platform::systemFont());
    // With autoDefault off and default on, Return presses this button even when it has no focus.
    pushButton1_->setAutoDefault(false);
    pushButton1_->setDefault(true);
    platform::onPress(pushButton1_, [this] { PushButton1_Action(); });
    anchors_.add(pushButton1_, Right | Bottom);

    aboutVersion_ = platform::make<QLabel>(this, QStringLiteral("AboutVersion"), {8, 126, 152, 56});
    // Plain text keeps the version and notice from being read as rich text.
    aboutVersion_->setTextFormat(Qt::PlainText);
    // Two parts, the version line and the maker's notice, joined by a newline; word wrap breaks
    // any longer line in the 152-wide label.
    aboutVersion_->setText(QString::fromStdString("Version " + version::shortVersion() + "\n" +
                                                  version::makersNotice()));
    aboutVersion_->setFont(platform::systemFont());
    aboutVersion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    aboutVersion_->setWordWrap(true);
    anchors_.add(aboutVersion_, Left | Top | Right);

    label1_ = platform::make<QLabel>(this, QStringLiteral("Label1"), {101, 8, 198, 43});
    label1_->setText(QStringLiteral("Vintrellis"));
    // The maker's name uses a named italic font at 32 points rather than the system font.
    QFont maker = platform::namedFont(QStringLiteral("Times"), 32);
    maker.setItalic(true);
    label1_->setFont(maker);
    label1_->setAlignment(Qt::AlignCenter);
    anchors_.add(label1_, Left | Top);

    aboutText_ = platform::make<QLabel>(this, QStringLiteral("AboutText"), {20, 65, 360, 49});
    aboutText_->setText(QStringLiteral("Quendal Remake"));
    // The font is fitted at 36 points against the label's width at design size.
    aboutText_->setFont(productFont(aboutText_, 36));
    aboutText_->setAlignment(Qt::AlignCenter);
    anchors_.add(aboutText_, Left | Top | Right);

    canvas2_ = new shell::PictureCanvas(this);
    platform::place(canvas2_, QStringLiteral("Canvas2"), {20, 14, 64, 67});
    // The picture is drawn as the canvas's backdrop, in the 64-wide canvas at the band's left.
    canvas2_->setBackdrop(Pictures::Quendal64());
    anchors_.add(canvas2_, Left | Top);
}

void AboutWindow::Event_Open() {
    SetWndwSize();
}

void AboutWindow::SetWndwSize() {
    const Layout* layout = lifecycle::sizeClassRow(kLayouts, App::instance().WndwSize);
    // With no row for the current size class, the window keeps its size and layout.
    if (!layout) return;
    // The anchors follow the target size before the resize; the tops are set afterwards from the
    // chosen row.
    anchors_.follow(layout->window);
    resize(layout->window);
    setTop(aboutVersion_, layout->versionTop);
    setTop(aboutText_, layout->productTop);
    aboutText_->resize(aboutText_->width(), layout->productHeight);
    // The font is refitted after the height change, at the row's own size.
    aboutText_->setFont(productFont(aboutText_, layout->productPoints));
    setTop(staticText2_, layout->creditTop);
}

void AboutWindow::PushButton1_Action() {
    close();
}

AboutWindow::Colours AboutWindow::colours(bool dark) {
    // The dark appearance has its own four colours, in the same order as the light set below.
    if (dark) return {QColor(0x663300), QColor(0x996633), QColor(0x996633), QColor(0xCC9966)};
    return {QColor(0x000099), QColor(0x0033CC), QColor(0x000099), QColor(0x6699FF)};
}

void AboutWindow::paintEvent(QPaintEvent*) {
    const Colours c = colours(platform::isDarkAppearance());
    setTextColour(label1_, c.maker);
    setTextColour(aboutText_, c.product);
    QPainter painter(this);
    painter.setPen(c.bandFrame);
    painter.setBrush(Qt::NoBrush);
    // The outline spans the full width and the 60-point band; the fill sits one point inside it.
    // For example, at width 400 the outline covers x 0 to 399 and the fill x 1 to 398.
    painter.drawRect(0, 0, width() - 1, kBandHeight - 1);  // a one-point outline
    painter.fillRect(1, 1, width() - 2, kBandHeight - 2, c.bandFill);
    // The picture depends on the size class; a null pixmap, where none is found, is not drawn.
    const QPixmap picture = Pictures::get(Pictures::productPictureName(App::instance().WndwSize));
    if (!picture.isNull()) painter.drawPixmap(kPictureCorner, picture);
}

void AboutWindow::mousePressEvent(QMouseEvent* event) {
    close();
    event->ignore();
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Return presses OK (the default button); Escape does nothing, as there is no
    // cancel button.
    if (event->key() == Qt::Key_Escape) {
        // Accepting without passing the key to QDialog::keyPressEvent keeps QDialog from rejecting
        // the dialog on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutWindow::resizeEvent(QResizeEvent* event) {
    // Every resize, whether from SetWndwSize or the user, moves the anchored controls to the new
    // size.
    anchors_.follow(size());
    QDialog::resizeEvent(event);
}
