/*
 * Shows the splash window: a title over a picture, a subtitle and an activity wheel. A key, a
 * mouse press or the third tick of a one-second timer closes it. Controls are laid out for the
 * largest size class and registered with Anchors. SetWndwSize picks the layout row for
 * App.WndwSize, and setContentSize lets the anchors follow the new size before fixing it.
 * presentModal shows the window modally.
 */
#include "ui/lifecycle/StartFenster.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <array>

#include "engine/App.h"
#include "platform/core/Failures.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"
#include "texts/quendaltexte.h"
#include "ui/lifecycle/SizeClass.h"

namespace {

platform::WindowSlot<StartFenster>& slot() {
    static platform::WindowSlot<StartFenster> s;
    return s;
}

// The design is the layout of the largest size class.
const QSize kDesignSize{911, 600};

// One row per size class: content size, picture source, and the title label's top, height and
// point size.
struct Layout {
    QSize window;
    QPixmap (*picture)();
    int titleTop, titleHeight, titlePoints;
};

const std::array<Layout, 3> kLayouts{{
    {{546, 338}, Pictures::StartfensterBild640, 13, 61, 48},
    {{701, 450}, Pictures::StartfensterBild1024, 20, 86, 64},
    {{911, 600}, Pictures::StartfensterBild1600, 20, 113, 96},
}};

QFont titleFont(int points) {
    QFont font = platform::systemFont(points, true);
    font.setUnderline(true);
    return font;
}

}  // namespace

// The anchors start from the design size, which is also the window's fixed size, so the first
// follow measures from the design layout.
StartFenster::StartFenster() : QDialog(platform::mainWindow()), anchors_(kDesignSize) {
    shell::frameWindow(this, "StartFenster");
    setWindowTitle(QStringLiteral("Quendal!"));
    setFixedSize(kDesignSize);
    CreateControls();
}

StartFenster& StartFenster::instance() {
    return slot().get();
}

StartFenster* StartFenster::find() {
    return slot().find();
}

void StartFenster::presentModal() {
    StartFenster& splash = instance();
    splash.Event_Open();
    // Window-modal over its parent when it has one, otherwise modal to the whole application.
    splash.setWindowModality(splash.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    splash.exec();
}

void StartFenster::CreateControls() {
    staticText2_ = platform::make<QLabel>(this, QStringLiteral("StaticText2"), {0, 560, 911, 20});
    platform::setCaption(staticText2_, quendaltexte::Untertitel());
    staticText2_->setFont(platform::systemFont(platform::kSystemFontSize, true));
    staticText2_->setAlignment(Qt::AlignCenter);
    // Stretches with the width and moves with the bottom edge: at a height of 338, dh is -262, so
    // y goes from 560 to 298.
    anchors_.add(staticText2_, lifecycle::Left | lifecycle::Right | lifecycle::Bottom);

    canvas1_ = new shell::PictureCanvas(this);
    platform::place(canvas1_, QStringLiteral("Canvas1"), {43, -1, 825, 543});
    canvas1_->setBackdrop(Pictures::StartfensterBild1600());
    anchors_.add(canvas1_, lifecycle::Left | lifecycle::Top | lifecycle::Right);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    timer1_->setSingleShot(false);
    platform::onTick(timer1_, [this] { Timer1_Action(); });
    platform::onEvent(this, &QDialog::finished,
                      [this] { timer1_->stop(); });  // no tick after closing
    timer1_->start();

    // Registered with no anchors, so it stays in the top-left corner at every size.
    progressWheel1_ = new lifecycle::ProgressWheel(this);
    platform::place(progressWheel1_, QStringLiteral("ProgressWheel1"), {0, 0, 16, 16});

    staticText1_ = platform::make<QLabel>(this, QStringLiteral("StaticText1"), {0, 20, 911, 113});
    staticText1_->setText(QStringLiteral("Q U E N D A L !"));
    staticText1_->setFont(titleFont(96));
    staticText1_->setAlignment(Qt::AlignCenter);
    // Black in either appearance: it stands on the picture, not on the window.
    QPalette title = staticText1_->palette();
    title.setColor(QPalette::WindowText, Qt::black);
    staticText1_->setPalette(title);
    anchors_.add(staticText1_, lifecycle::Left | lifecycle::Top | lifecycle::Right);
}

// zaehler counts the timer's ticks from this point, so the splash closes three ticks after
// opening.
void StartFenster::Event_Open() {
    SetWndwSize();
    zaehler = 0;
    update();
}

void StartFenster::SetWndwSize() {
    // Any WndwSize outside 0 to 2 leaves the design layout untouched.
    const Layout* layout = lifecycle::sizeClassRow(kLayouts, App::instance().WndwSize);
    if (!layout) return;
    // Resized first, through the anchors, so widths and bottom positions are already adjusted
    // before the heights and the title font change below.
    setContentSize(layout->window);
    const QPixmap picture = layout->picture();
    // A missing picture throws here, after the window has already taken the new size.
    if (picture.isNull()) throw platform::NilObjectException("the splash picture is missing");
    // Only the height is taken from the picture; the width was already set by the anchors.
    canvas1_->resize(canvas1_->width(), Pictures::logicalSize(picture).height());
    canvas1_->setBackdrop(layout->picture());
    staticText1_->move(staticText1_->x(), layout->titleTop);
    staticText1_->resize(staticText1_->width(), layout->titleHeight);
    staticText1_->setFont(titleFont(layout->titlePoints));
}

// follow runs before setFixedSize; the resize event that follows calls it again with the same
// size, which then changes nothing.
void StartFenster::setContentSize(QSize size) {
    anchors_.follow(size);
    setFixedSize(size);
}

// Closes on the third tick, about three seconds after Event_Open reset the counter.
void StartFenster::Timer1_Action() {
    ++zaehler;
    if (zaehler == 3) close();
}

// Any press closes the splash; ignoring the event leaves it unclaimed.
void StartFenster::mousePressEvent(QMouseEvent* event) {
    close();
    event->ignore();  // not claimed
}

void StartFenster::keyPressEvent(QKeyEvent* event) {
    close();
    event->ignore();
}

void StartFenster::resizeEvent(QResizeEvent* event) {
    anchors_.follow(size());
    QDialog::resizeEvent(event);
}
