// The encounter window's sixteen controls, created in design order from the layout
// table of the window's size class.

#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "pirates/ui/Piratenfenster.h"
#include "platform/core/Failures.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "shell/Pictures.h"
#include "texts/Languages.h"
#include "texts/Piratentexte.h"
#include "texts/SarokinTexte.h"

namespace {

// Period of the repeating timer that calls Timer1_Action, in milliseconds.
constexpr int kTimer1Period = 1000;  // ms
// The report's background when the window is built; setReportBackground changes it only when a
// different colour comes.
const QColor kReportAtCreation(65, 65, 65);

QFont plainFont() {
    return platform::systemFont();
}

// The window cannot widen its buttons: a caption too long for one shows in a smaller
// font rather than cut.
void showWhole(QPushButton& button) {
    const QStyle* style = button.style();
    // The space a button keeps on each side for its margin and frame; the caption must fit within
    // the width less twice this. Example: width 120, margin 6, frame 2 leaves 104 pixels for the
    // text.
    const int padding = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                        style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    button.setFont(platform::fittingFont(plainFont(), button.text(), button.width() - 2 * padding));
}

}  // namespace

template <typename T>
T& Piratenfenster::control(T* pointer, const char* name) const {
    if (!pointer) throw platform::NilObjectException(std::string(name) + " does not exist");
    return *pointer;
}

QGroupBox& Piratenfenster::GroupBox1() const {
    return control(groupBox1_, "GroupBox1");
}
platform::ProgressWheel& Piratenfenster::ProgressWheel1() const {
    return control(progressWheel1_, "ProgressWheel1");
}
QFrame& Piratenfenster::Separator1() const {
    return control(separator1_, "Separator1");
}
QTimer& Piratenfenster::Timer1() const {
    return control(timer1_, "Timer1");
}
QTextEdit& Piratenfenster::TextArea1() const {
    return control(textArea1_, "TextArea1");
}
QLabel& Piratenfenster::PlusLabel() const {
    return control(plusLabel_, "PlusLabel");
}
QPushButton& Piratenfenster::pushButton1() const {
    return control(pushButton1_, "pushButton1");
}

// Creation order matters: the group box must exist before the buttons and labels placed in it, the
// text area before the report calls that reach it through TextArea1(), and the buttons before the
// tab order. Siblings made later lie above earlier ones where they overlap.
void Piratenfenster::CreateControls() {
    const pirates::EncounterLayout& l = layout_;

    auto& canvas = canvases_.add(0, new shell::PictureCanvas(this));
    canvas.setBackdrop(Pictures::get(QString::fromLatin1(l.emblem)));
    platform::place(&canvas, l.piratenCanvas);
    // The canvas is captured by reference; it is a child of the window and so lives as long as
    // this handler can run.
    platform::onScaleChange(&canvas, [this, &canvas] { PiratenCanvas_ScaleFactorChanged(canvas); });

    groupBox1_ = platform::make<QGroupBox>(this, QStringLiteral("GroupBox1"), l.groupBox1);
    platform::setCaption(groupBox1_, SarokinTexte::Piratenfenstertitel());
    groupBox1_->setFont(plainFont());
    platform::showWhole(groupBox1_, plainFont());

    // A click reaches PiratenButton_Action with the button's index, in the order of the captions
    // below: 0 fight, 1 escape, 2 overboard.
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { PiratenButton_Action(i); });
    const std::string orders[] = {Piratentexte::Kampfbefehl(), Piratentexte::AbhauBefehl(),
                                  Piratentexte::OverBoardBefehl()};
    for (int64_t i = 0; i < 3; ++i) {
        auto& button = buttons_.add(i, new QPushButton(groupBox1_));
        platform::setCaption(&button, orders[static_cast<std::size_t>(i)]);
        platform::placeInWindow(&button, l.piratenButton[static_cast<std::size_t>(i)]);
        // Needs the caption and the placed width set first, since the fitting font is chosen from
        // both.
        showWhole(button);
        // Without this, Return could press the focused order button; the window has no default
        // button.
        button.setAutoDefault(false);
    }

    // The lines are made inside the group box and are never selectable; setLine comes last because
    // it reads the word-wrap setting and the placed width.
    const auto addLabel = [&](platform::ControlArray<QLabel>& array, int64_t index,
                              const std::string& text, const QRect& rect, Qt::Alignment alignment,
                              bool wraps = false) -> QLabel& {
        auto& label = array.add(index, new QLabel(groupBox1_));
        platform::placeInWindow(&label, rect);
        label.setFont(plainFont());
        label.setAlignment(alignment);
        label.setWordWrap(wraps);
        label.setTextInteractionFlags(Qt::NoTextInteraction);
        setLine(label, text);
        return label;
    };
    const Qt::Alignment oneLine = Qt::AlignLeft | Qt::AlignVCenter;
    // Indexes are added in design order (0, 2, 1), not numeric order, so that the stacking follows
    // the design.
    addLabel(piratentext_, 0, Piratentexte::NumberOfShipsTextNone(), l.piratentext[0], oneLine);

    // Beside the ship-count line, at its own place rather than clipped inside it.
    progressWheel1_ = new platform::ProgressWheel(groupBox1_);
    progressWheel1_->setObjectName(QStringLiteral("ProgressWheel1"));
    platform::placeInWindow(progressWheel1_, l.progressWheel1);

    // The cannon line wraps and is top-aligned, so setLine leaves its font as it is.
    addLabel(piratentext_, 2, Piratentexte::NumberOfCannonsText(), l.piratentext[2],
             Qt::AlignLeft | Qt::AlignTop, true);

    separator1_ = new QFrame(groupBox1_);
    separator1_->setObjectName(QStringLiteral("Separator1"));
    separator1_->setFrameShape(QFrame::VLine);
    separator1_->setFrameShadow(QFrame::Sunken);
    platform::placeInWindow(separator1_, l.separator1);
    // In the 1600 layout the line reaches into Throw Cargo: the button stays whole over it.
    separator1_->lower();

    addLabel(piratentext_, 1, Piratentexte::YourOrdersText(), l.piratentext[1], oneLine);
    // Index 1 holds the value and index 0 its right-aligned caption beside it.
    addLabel(seaworth_, 1, "Perfect (100%)", l.seaworth[1], oneLine);
    addLabel(seaworth_, 0, Piratentexte::SeaworthText1(), l.seaworth[0],
             Qt::AlignRight | Qt::AlignVCenter);

    // Parented to the window, so it is destroyed with it; started here, it ticks every second from
    // construction.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTimer1Period);
    timer1_->setSingleShot(false);
    platform::onTick(timer1_, [this] { Timer1_Action(); });
    timer1_->start();

    textArea1_ = platform::make<QTextEdit>(this, QStringLiteral("TextArea1"), l.textArea1);
    textArea1_->setReadOnly(true);
    textArea1_->setAcceptRichText(false);
    // Tab leaves the report instead of typing a tab into it.
    textArea1_->setTabChangesFocus(true);
    textArea1_->setLineWrapMode(QTextEdit::WidgetWidth);
    textArea1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea1_->setVerticalScrollBarPolicy(l.reportScrollBar ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
    textArea1_->setFont(l.smallReportFont ? platform::smallSystemFont() : plainFont());
    textArea1_->setAcceptDrops(false);
    // Drops reach a QTextEdit through its viewport, so both refuse them.
    textArea1_->viewport()->setAcceptDrops(false);
    // Must follow the text area's creation: TextArea1() raises NilObjectException while textArea1_
    // is null.
    setReportBackground(kReportAtCreation);
    setTextArea1(Piratentexte::WhatShallWeDoText());

    const auto addPlusLabel = [&] {
        plusLabel_ = platform::make<QLabel>(this, QStringLiteral("PlusLabel"), l.plusLabel);
        plusLabel_->setTextFormat(Qt::PlainText);
        plusLabel_->setText(QStringLiteral("+"));
        plusLabel_->setFont(platform::systemFont(l.plusFontSize));
        plusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    const auto addPushButton1 = [&] {
        pushButton1_ =
            platform::make<QPushButton>(this, QStringLiteral("pushButton1"), l.pushButton1);
        platform::setCaption(pushButton1_, Languages::FileClose());
        pushButton1_->setFont(plainFont());
        pushButton1_->setAutoDefault(false);
        platform::onPress(pushButton1_, [this] { pushButton1_Action(); });
    };
    // The layout decides which of the two lies above the other where they overlap.
    if (l.pushButtonBeforePlus) {
        addPushButton1();
        addPlusLabel();
    } else {
        addPlusLabel();
        addPushButton1();
    }

    // The orders, then the report; nothing else takes the focus.
    setTabOrder(&PiratenButton(0), &PiratenButton(1));
    setTabOrder(&PiratenButton(1), &PiratenButton(2));
    // The chain ends at the report; Separator, labels and pushButton1 are left out of it.
    setTabOrder(&PiratenButton(2), textArea1_);
}

void Piratenfenster::setLine(QLabel& label, const std::string& text) {
    // A line that does not wrap is shrunk to fit its width, as order captions are.
    platform::setCaption(&label, text);
    // A line of one row shows whole in a smaller font; the cannon line wraps instead.
    if (!label.wordWrap()) platform::showWhole(&label, plainFont());
}

// Compares only the Base role, which is the colour the report is painted on.
void Piratenfenster::setReportBackground(const QColor& colour) {
    // Only a change: a palette set from the paint handler must not ask for another paint.
    if (TextArea1().palette().color(QPalette::Base) == colour) return;
    QPalette palette = TextArea1().palette();
    palette.setColor(QPalette::Base, colour);
    TextArea1().setPalette(palette);
}

void Piratenfenster::setTextArea1(const std::string& text) {
    // The engine's own text, with CR between lines, is kept for textArea1(), so the engine reads
    // back exactly what it wrote while the widget shows the converted text.
    report_ = text;
    QTextEdit& area = TextArea1();
    area.setPlainText(platform::displayText(text));
    // setPlainText resets the block formats, so the whole report is centred again after each set.
    QTextCursor all(area.document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}
