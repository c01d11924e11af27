// Building the main window's controls from the layout table.

#include <QPalette>
#include <QScrollBar>

#include "platform/core/Failures.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "ui/main/Fenster1.h"

using mainwindow::Align;
using mainwindow::ControlRow;
using mainwindow::Kind;
using mainwindow::Parent;

namespace {

// Where a parent lies in the window's content, from the table itself, so a control's
// place does not depend on when Qt lays out its parents.
QPoint originOf(Parent parent) {
    // Every rect in the table is in window-content coordinates, so a parent's origin is the
    // top-left corner of its own row. Example: StatistikText 0 at (131,73) inside Gruppe 0 at
    // (29,50) is placed at (102,23).
    const char* name = nullptr;
    int64_t index = -1;
    switch (parent) {
        case Parent::Window:
            return {0, 0};
        case Parent::Gruppe0:
        case Parent::Gruppe1:
        case Parent::Gruppe2:
            name = "Gruppe";
            // The index is the distance from Gruppe0, so this depends on Gruppe0, Gruppe1 and
            // Gruppe2 following one another in Parent.
            index = static_cast<int64_t>(parent) - static_cast<int64_t>(Parent::Gruppe0);
            break;
        // Both pages use PagePanel1's row and share its origin (-1,288): CompradorTextfield at
        // (46,288) is placed at (47,0) on page 1.
        case Parent::Page0:
        case Parent::Page1:
            name = "PagePanel1";
            break;
        // Canvas1 at (32,291) minus Rectangle1's (29,288) is placed at (3,3).
        case Parent::Rectangle1:
            name = "Rectangle1";
            break;
    }
    for (const ControlRow& row : mainwindow::controlTable())
        if (std::string(row.set) == name && row.index == index) return row.rect.topLeft();
    // Raised when the table has no row for the parent.
    throw platform::NilObjectException(std::string("no parent ") + name);
}

Qt::Alignment alignmentOf(const ControlRow& row) {
    // Multiline labels, such as the goods lists, hang from the top, while single-line labels are
    // centred vertically.
    const Qt::Alignment vertical = row.multiline ? Qt::AlignTop : Qt::AlignVCenter;
    switch (row.align) {
        case Align::Center:
            return Qt::AlignHCenter | vertical;
        case Align::Right:
            return Qt::AlignRight | vertical;
        case Align::Default:
            break;
    }
    // Align::Default falls through to left alignment.
    return Qt::AlignLeft | vertical;
}

QColor colourOf(int32_t rgb) {
    // The int is read as 0xRRGGBB and QColor::fromRgb sets alpha to 255, so kRed 0xED181E gives an
    // opaque (237,24,30).
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

}  // namespace

void Fenster1::CreateControls() {
    // Fenstertext labels report clicks by index, and Fenstertext_MouseUp only acts on index 7.
    // This binding is set up before the loop that adds those labels.
    Fenstertext_.bindEach([this](QLabel& label, int64_t index) {
        mainwindow::onClick(&label, [this, index](QPoint) { Fenstertext_MouseUp(index); });
    });
    // Rows are built in table order, so a parent's row has to come before its children's rows:
    // Gruppe 0 before StatistikText 0, PagePanel1 before CompradorTextfield, Rectangle1 before
    // Canvas1. controls_ ends up index-aligned with the table, and fitTexts depends on that.
    for (const ControlRow& row : mainwindow::controlTable()) {
        QWidget* control = createControl(row);
        // The toolbar's rect is empty and addToolBar places it, so the toolbar gets neither
        // geometry nor a font here.
        if (row.kind != Kind::Toolbar) {
            control->setGeometry(row.rect.translated(-originOf(row.parent)));
            // Rows with font size 0 keep the font they inherit.
            if (row.fontSize > 0) control->setFont(platform::systemFont(row.fontSize, row.bold));
        }
        controls_.push_back(control);
    }
    // At this point firmName_ is still empty; render() fills it in and fits the texts again.
    fitTexts();
}

void Fenster1::fitTexts() {
    // The window cannot grow: a text too wide for its rectangle (German captions) gets
    // a smaller font instead.
    const std::vector<ControlRow>& table = mainwindow::controlTable();
    // Controls are paired with rows by position, and the loop stops at the shorter list.
    for (std::size_t i = 0; i < table.size() && i < controls_.size(); ++i) {
        const ControlRow& row = table[i];
        // This skips separators, canvases, the page panel, rectangles and the toolbar.
        // CompradorTextfield has size 10 but is neither a QLabel nor a QGroupBox, so it is left
        // untouched below.
        if (row.fontSize <= 0) continue;
        const QFont design = platform::systemFont(row.fontSize, row.bold);
        // The firm name may be of any length: it stays readable and is cut instead.
        if (controls_[i] == &Fenstertext(0)) {
            platform::showName(&Fenstertext(0), design, firmName_);
            continue;
        }
        // A control is a label or a group box, never both, so at most one of the two calls runs.
        if (auto* label = qobject_cast<QLabel*>(controls_[i])) platform::showWhole(label, design);
        if (auto* box = qobject_cast<QGroupBox*>(controls_[i])) platform::showWhole(box, design);
    }
}

// Page0 and Page1 are the two plain pages that createControl adds to PagePanel1; Gruppe and the
// panel must exist before any of their children ask for them.
QWidget* Fenster1::parentFor(Parent parent) const {
    switch (parent) {
        case Parent::Window:
            return content_;
        case Parent::Gruppe0:
            return &Gruppe(0);
        case Parent::Gruppe1:
            return &Gruppe(1);
        case Parent::Gruppe2:
            return &Gruppe(2);
        case Parent::Page0:
            return PagePanel1().widget(0);
        case Parent::Page1:
            return PagePanel1().widget(1);
        case Parent::Rectangle1:
            return &Rectangle1();
    }
    return nullptr;
}

QWidget* Fenster1::createControl(const ControlRow& row) {
    QWidget* parent = parentFor(row.parent);
    const std::string set = row.set;
    const QString name = mainwindow::controlName(row);
    // Each kind stores its widget in the matching array, keyed by row.index, or in its own member.
    // The accessors read these.
    switch (row.kind) {
        case Kind::GroupBox: {
            QGroupBox& box = Gruppe_.add(row.index, new QGroupBox(parent));
            platform::setCaption(&box, row.caption({}));
            return &box;
        }
        case Kind::Label: {
            QLabel* label = nullptr;
            if (set == "Fenstertext") {
                label = &Fenstertext_.add(row.index, new QLabel(parent));
            } else if (set == "Datum") {
                label = Datum_ = new QLabel(parent);
                label->setObjectName(name);
            } else {
                platform::ControlArray<QLabel>& array = set == "StatistikText" ? StatistikText_
                                                        : set == "Zahlentext"  ? Zahlentext_
                                                        : set == "Textwert"    ? Textwert_
                                                                               : SonstigerText_;
                label = &array.add(row.index, new QLabel(parent));
            }
            // Plain text, so model texts containing < or & show exactly as written.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(alignmentOf(row));
            if (row.caption) platform::setCaption(label, row.caption({}));
            // render() later sets every Zahlentext, Textwert 0 and Datum, which replaces the
            // design texts such as "Hong Kong", "0" and "%".
            if (row.designText) label->setText(QString::fromUtf8(row.designText));
            // In the table, only Textwert 1 has a colour: the red overload word.
            if (row.colour != mainwindow::kNoColour) {
                QPalette palette = label->palette();
                palette.setColor(QPalette::WindowText, colourOf(row.colour));
                label->setPalette(palette);
            }
            return label;
        }
        case Kind::SeparatorV:
        case Kind::SeparatorH: {
            platform::ControlArray<QFrame>& array =
                row.kind == Kind::SeparatorV ? SeparatorV_ : SeparatorH_;
            QFrame& line = array.add(row.index, new QFrame(parent));
            line.setFrameShape(row.kind == Kind::SeparatorV ? QFrame::VLine : QFrame::HLine);
            line.setFrameShadow(QFrame::Sunken);
            return &line;
        }
        case Kind::Canvas: {
            auto* canvas = new mainwindow::PictureCanvas(parent);
            canvas->setObjectName(name);
            canvas->setPictureName(QString::fromLatin1(row.picture));
            (set == "Canvas2" ? Canvas2_ : Canvas1_) = canvas;
            if (canvas == Canvas2_) canvas->setBeforePaint([this] { Canvas2_Paint(); });
            return canvas;
        }
        case Kind::PagePanel: {
            PagePanel1_ = new QStackedWidget(parent);
            PagePanel1_->setObjectName(name);
            PagePanel1_->setAutoFillBackground(true);
            // Two empty pages, index 0 and 1, which parentFor hands out as Page0 and Page1; page 0
            // is the one shown at first.
            PagePanel1_->addWidget(new QWidget(PagePanel1_));
            PagePanel1_->addWidget(new QWidget(PagePanel1_));
            PagePanel1_->setCurrentIndex(0);
            return PagePanel1_;
        }
        case Kind::TextArea: {
            CompradorTextfield_ = new QTextEdit(parent);
            QTextEdit& field = *CompradorTextfield_;
            field.setObjectName(name);
            field.setReadOnly(true);
            field.setAcceptRichText(false);
            field.setTabChangesFocus(true);
            field.setLineWrapMode(QTextEdit::WidgetWidth);
            // A vertical bar that is always there, with wrapping at the widget's width, keeps the
            // report's line width the same whether or not it scrolls.
            field.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            field.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Dropped files go to the window, not into the report.
            field.setAcceptDrops(false);
            field.viewport()->setAcceptDrops(false);
            QPalette palette = field.palette();
            // This is the design grey; Event_Paint replaces it with a grey that suits the current
            // light or dark appearance.
            palette.setColor(QPalette::Base, colourOf(row.colour));
            field.setPalette(palette);
            // The click is taken on the viewport, because a QTextEdit receives its mouse events
            // there.
            mainwindow::onClick(field.viewport(), [this](QPoint) { CompradorTextfield_MouseUp(); });
            return &field;
        }
        case Kind::Rectangle: {
            auto* rectangle = new mainwindow::StripRectangle(parent);
            rectangle->setObjectName(name);
            rectangle->setFillColor(colourOf(row.colour));
            // Fill and border share one colour, so the strip shows no outline.
            rectangle->setBorderColor(colourOf(row.colour));
            if (set == "Rectangle1") {
                Rectangle1_ = rectangle;
                mainwindow::onClick(rectangle, [this](QPoint) { Rectangle1_MouseUp(); });
            } else {
                // Present but never seen and never used.
                BgRectangle_ = rectangle;
                rectangle->hide();
                rectangle->setEnabled(false);
            }
            return rectangle;
        }
        case Kind::Toolbar: {
            // The toolbar belongs to the window itself, not to a parentFor parent.
            Toolbar6401_ = new Toolbar640(this);
            Toolbar6401_->setObjectName(name);
            addToolBar(Qt::TopToolBarArea, Toolbar6401_);
            Toolbar6401_->onAction([this](const QString& button) { Toolbar6401_Action(button); });
            return Toolbar6401_;
        }
    }
    // Only reached for a Kind value the switch does not list.
    throw platform::NilObjectException("unknown control " + set);
}
