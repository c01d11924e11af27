#include "moneylender/MoneylenderSheet.h"

#include <QFrame>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <cstring>

#include "engine/App.h"
#include "moneylender/SliderAmount.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "texts/ElderMorrekTexte.h"

namespace moneylender {

MoneylenderSheet::MoneylenderSheet(const SheetLayout& layout)
    : platform::Sheet(layout.design), layout_(layout), anchors_(layout.design) {
    platform::setWindowCaption(this, ElderMorrekTexte::ElderMorrekTitel());
    // No close, minimise or zoom button: only OK and Cancel end the sheet.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    bindHandlers();
    CreateControls(layout);
}

void MoneylenderSheet::bindHandlers() {
    // Bound before the members exist; ControlArray binds each member as it is added.
    BankButtons_.onEach(&QPushButton::clicked, [this](int64_t i) { BankButtons_Action(i); });
    ElderMorrekRadio_.onEach(&QRadioButton::clicked,
                             [this](int64_t i) { ElderMorrekRadio_Action(i); });
    ElderMorrekSlider_.onEach(&platform::AmountSlider::moved,
                              [this](int64_t i) { ElderMorrekSlider_ValueChanged(i); });
    UpDownArrows1_.onEach(&platform::UpDownArrows::down,
                          [this](int64_t i) { UpDownArrows1_Down(i); });
    UpDownArrows1_.onEach(&platform::UpDownArrows::up, [this](int64_t i) { UpDownArrows1_Up(i); });
}

void MoneylenderSheet::CreateControls(const SheetLayout& layout) {
    for (const ControlRow& row : layout.controls) {
        QWidget* control = createControl(row);
        control->setFont(platform::systemFont());
        anchors_.add(control, row.rect, row.anchors);
    }
    setDefaultButton(&BankButtons(1));
    setCancelButton(&BankButtons(0));
    QWidget* previous = nullptr;
    for (const char* name : layout.focusOrder) {
        auto* next = findChild<QWidget*>(QString::fromLatin1(name));
        if (previous && next) setTabOrder(previous, next);
        previous = next;
    }
}

platform::ControlArray<QLabel>& MoneylenderSheet::labelArray(const char* set) {
    if (std::strcmp(set, "ElderMorrekLeft") == 0) return ElderMorrekLeft_;
    if (std::strcmp(set, "ElderMorrekRight") == 0) return ElderMorrekRight_;
    return ElderMorrekText_;
}

QWidget* MoneylenderSheet::createControl(const ControlRow& row) {
    // Inside the group box once it exists; places stay in window coordinates.
    QWidget* parent = GroupBox1_ ? static_cast<QWidget*>(GroupBox1_) : this;
    switch (row.kind) {
        case Kind::Button: {
            QPushButton& button = BankButtons_.add(row.index, new QPushButton(this));
            if (row.caption) platform::setCaption(&button, row.caption({}));
            if (row.designText) button.setText(QString::fromUtf8(row.designText));
            return &button;
        }
        case Kind::GroupBox:
            GroupBox1_ = new QGroupBox(this);
            GroupBox1_->setObjectName(QString::fromLatin1(row.set));
            platform::setCaption(GroupBox1_, row.caption({}));
            return GroupBox1_;
        case Kind::Radio: {
            QRadioButton& radio = ElderMorrekRadio_.add(row.index, new QRadioButton(parent));
            platform::setCaption(&radio, row.caption({}));
            return &radio;
        }
        case Kind::Slider: {
            platform::AmountSlider& slider =
                ElderMorrekSlider_.add(row.index, new platform::AmountSlider(parent));
            setDesignValues(slider);
            return &slider;
        }
        case Kind::Separator:
            Separator1_ = new QFrame(parent);
            Separator1_->setObjectName(QString::fromLatin1(row.set));
            Separator1_->setFrameShape(QFrame::HLine);
            Separator1_->setFrameShadow(QFrame::Sunken);
            return Separator1_;
        case Kind::Label: {
            QLabel& label = labelArray(row.set).add(row.index, new QLabel(parent));
            label.setTextFormat(Qt::PlainText);
            label.setAlignment(row.align);
            label.setText(QString::fromUtf8(row.designText));
            return &label;
        }
        case Kind::Arrows:
            return &UpDownArrows1_.add(row.index, new platform::UpDownArrows(parent));
        case Kind::EditField:
            EditField1_ = new QLineEdit(parent);
            EditField1_->setObjectName(QString::fromLatin1(row.set));
            return EditField1_;
    }
    return nullptr;
}

void MoneylenderSheet::ElderMorrekSlider_ValueChanged(int64_t index) {
    showAmount(ElderMorrekSlider(index), ElderMorrekText(index));
}

void MoneylenderSheet::UpDownArrows1_Down(int64_t index) {
    stepDown(ElderMorrekSlider(index), ElderMorrekText(index));
}

void MoneylenderSheet::UpDownArrows1_Up(int64_t index) {
    stepUp(ElderMorrekSlider(index), ElderMorrekText(index));
}

void MoneylenderSheet::SetPagestep() {
    for (int64_t index : ElderMorrekSlider_.indices()) setPagestep(ElderMorrekSlider(index));
}

void MoneylenderSheet::SetWndwSize() {
    const int64_t size = App::instance().WndwSize;
    if (size < 0 || size > 2) return;
    setFixedSize(layout_.widths[static_cast<std::size_t>(size)], layout_.design.height());
}

void MoneylenderSheet::selectRadio(int64_t index) {
    ElderMorrekRadio(index).setChecked(true);
    ElderMorrekRadio_Action(index);
}

void MoneylenderSheet::Event_ScaleFactorChanged() {
    update();
}

void MoneylenderSheet::resizeEvent(QResizeEvent* event) {
    platform::Sheet::resizeEvent(event);
    anchors_.apply(size());
}

void MoneylenderSheet::showEvent(QShowEvent* event) {
    platform::Sheet::showEvent(event);
    if (opened_) return;
    opened_ = true;
    if (QWindow* window = windowHandle()) {
        platform::onEvent(window, &QWindow::screenChanged, [this] { Event_ScaleFactorChanged(); });
    }
    platform::guarded([this] { Event_Open(); });
}

}  // namespace moneylender
