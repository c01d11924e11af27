/*
 * Turns a SheetLayout table into live Qt controls and keeps them placed. The constructor titles
 * the window and hooks the scale change. CreateControls, called by the sheet subclass, creates
 * each row's widget, sets its font and name, files array members into buttons_ or adopt(),
 * registers its rect and anchors with anchors_, and then chains the tab order. resizeEvent
 * reapplies the anchors, SetWndwSize picks the width for App's window-size class, and showEvent
 * runs Event_Open on the first show only.
 */
#include "moneylender/SheetFrame.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <stdexcept>

#include "engine/App.h"
#include "moneylender/SliderAmount.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/UpDownArrows.h"
#include "shell/PictureCanvas.h"
#include "shell/Pictures.h"

namespace moneylender {

namespace {

// The button array takes the set name of the first Button row in the table. A table without
// buttons falls back to BankButtons.
std::string buttonSet(const SheetLayout& layout) {
    for (const ControlRow& row : layout.controls)
        if (row.kind == Kind::Button) return row.set;
    return "BankButtons";
}

// A row without fixed text gives an empty QString.
QString designText(const ControlRow& row) {
    return QString::fromUtf8(row.designText ? row.designText : "");
}

// Paragraph and Note rows wrap and sit top left. Label and Heading rows stay on one line with the
// row's alignment. A caption constant wins over the design text.
QLabel* makeLabel(const ControlRow& row, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    const bool lines = row.kind == Kind::Paragraph || row.kind == Kind::Note;
    label->setWordWrap(lines);
    label->setAlignment(lines ? Qt::AlignLeft | Qt::AlignTop : row.align);
    if (row.caption) {
        platform::setCaption(label, row.caption({}));
    } else {
        label->setText(designText(row));
    }
    return label;
}

// The control of the row's kind with its design applied, not yet named.
QWidget* makeControl(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
        case Kind::Button: {
            auto* button = new QPushButton(parent);
            if (row.caption) platform::setCaption(button, row.caption({}));
            // Set after the caption, so a row with both shows its design text.
            if (row.designText) button->setText(designText(row));
            return button;
        }
        // GroupBox, Radio and CheckBox rows call their caption unconditionally, so a row of these
        // kinds needs a non-null caption.
        case Kind::GroupBox: {
            auto* box = new QGroupBox(parent);
            platform::setCaption(box, row.caption({}));
            return box;
        }
        case Kind::Radio: {
            auto* radio = new QRadioButton(parent);
            platform::setCaption(radio, row.caption({}));
            return radio;
        }
        case Kind::CheckBox: {
            auto* box = new QCheckBox(parent);
            platform::setCaption(box, row.caption({}));
            return box;
        }
        // A new slider starts at the design values: range 1 to 100, value 1.
        case Kind::Slider: {
            auto* slider = new platform::AmountSlider(parent);
            setDesignValues(*slider);
            return slider;
        }
        case Kind::Separator: {
            auto* line = new QFrame(parent);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            return line;
        }
        case Kind::Label:
        case Kind::Heading:
        case Kind::Paragraph:
        case Kind::Note:
            return makeLabel(row, parent);
        case Kind::Arrows:
            return new platform::UpDownArrows(parent);
        case Kind::EditField:
            return new QLineEdit(parent);
        // The picture name is held in the design text and resolved through Pictures::get whenever
        // the canvas calls its source.
        case Kind::Canvas: {
            auto* canvas = new shell::PictureCanvas(parent);
            const QString picture = designText(row);
            canvas->setSource([picture] { return Pictures::get(picture); });
            return canvas;
        }
    }
    // Every listed kind returns above, so only a Kind value outside the enumerators reaches this
    // throw.
    throw std::logic_error("unknown kind of control");
}

QFont fontOf(Kind kind) {
    if (kind == Kind::Heading) return platform::systemFont(platform::kSystemFontSize, true);
    if (kind == Kind::Note) return platform::smallSystemFont();
    return platform::systemFont();
}

}  // namespace

// The table is held by reference, so it must outlive the sheet. The anchors start from the design
// size at which the rows' rects are given.
SheetFrame::SheetFrame(const SheetLayout& layout)
    : platform::Sheet(layout.design),
      layout_(layout),
      anchors_(layout.design),
      buttons_(buttonSet(layout)) {
    platform::setWindowCaption(this, layout.title({}));
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
}

void SheetFrame::CreateControls() {
    QWidget* container = this;  // inside the group box once it exists
    for (const ControlRow& row : layout_.controls) {
        // Buttons are always children of the sheet itself. Every other row after a GroupBox row
        // becomes a child of that box.
        QWidget* control = makeControl(row, row.kind == Kind::Button ? this : container);
        control->setFont(fontOf(row.kind));
        // A Button row with index -1 takes the last branch and is named like a single control.
        if (row.kind == Kind::Button && row.index >= 0) {
            buttons_.add(row.index, static_cast<QPushButton*>(control));
        } else if (row.index >= 0) {
            // The member name from set and index is given before adopt(), so name lookups and the
            // focus order can find array members too.
            control->setObjectName(platform::memberName(row.set, row.index));
            adopt(row, control);
        } else {
            control->setObjectName(QString::fromLatin1(row.set));
        }
        // Switched only after the box row itself is created, so the box stays on the sheet and
        // only later rows go inside it.
        if (row.kind == Kind::GroupBox) container = control;
        anchors_.add(control, row.rect, row.anchors);
    }
    // Links the focus order in pairs. A name with no control breaks the chain: for the order A, X
    // (missing), B, neither A to X nor X to B is linked, and B starts a new chain.
    QWidget* previous = nullptr;
    for (const char* name : layout_.focusOrder) {
        auto* next = findChild<QWidget*>(QString::fromLatin1(name));
        if (previous && next) setTabOrder(previous, next);
        previous = next;
    }
}

// The base class owns no arrays besides the buttons, so a member row of a kind the subclass does
// not take fails here with its set name.
void SheetFrame::adopt(const ControlRow& row, QWidget*) {
    throw std::logic_error(std::string("no control array ") + row.set);
}

// Only classes 0 to 2 index widths. For example, WndwSize 1 fixes the width at widths[1] and keeps
// the current height, and any other value leaves the size unchanged.
void SheetFrame::SetWndwSize() {
    const int64_t size = App::instance().WndwSize;
    if (size < 0 || size > 2) return;
    setFixedSize(layout_.widths[static_cast<std::size_t>(size)], height());
}

void SheetFrame::Event_ScaleFactorChanged() {
    update();
}

void SheetFrame::resizeEvent(QResizeEvent* event) {
    platform::Sheet::resizeEvent(event);
    // Runs after the base handling, placing every anchored control for the new size.
    anchors_.apply(size());
}

void SheetFrame::showEvent(QShowEvent* event) {
    platform::Sheet::showEvent(event);
    // opened_ makes Event_Open run once per sheet object, on its first show. Later shows of the
    // same instance skip it.
    if (opened_) return;
    opened_ = true;
    platform::guarded([this] { Event_Open(); });
}

}  // namespace moneylender
