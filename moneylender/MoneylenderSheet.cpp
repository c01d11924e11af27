/*
 * Builds the shared controls of the two combined moneylender sheets from their layout table and
 * wires their events. The constructor binds the handlers to the still empty control arrays first.
 * CreateControls then walks the table and passes each array member through adopt() into its array,
 * where the binding reaches it. Slider, arrows and amount label share one index, so an event on
 * slider or arrows i rewrites label i.
 */
#include "moneylender/MoneylenderSheet.h"

#include <QLineEdit>
#include <cstring>

#include "moneylender/SliderAmount.h"

namespace moneylender {

MoneylenderSheet::MoneylenderSheet(const SheetLayout& layout) : SheetFrame(layout) {
    bindHandlers();
    CreateControls();
    // The default and cancel buttons are set only after CreateControls, because BankButtons(1) and
    // BankButtons(0) are looked up in the button array, which is empty before that.
    setDefaultButton(&BankButtons(1));
    setCancelButton(&BankButtons(0));
}

void MoneylenderSheet::bindHandlers() {
    // Bound before the members exist; ControlArray binds each member as it is added.
    buttons().onEach(&QPushButton::clicked, [this](int64_t i) { BankButtons_Action(i); });
    ElderMorrekRadio_.onEachChoice([this](int64_t i) { ElderMorrekRadio_Action(i); });
    ElderMorrekSlider_.onEach(&platform::AmountSlider::moved,
                              [this](int64_t i) { ElderMorrekSlider_ValueChanged(i); });
    UpDownArrows1_.onEach(&platform::UpDownArrows::down,
                          [this](int64_t i) { UpDownArrows1_Down(i); });
    UpDownArrows1_.onEach(&platform::UpDownArrows::up, [this](int64_t i) { UpDownArrows1_Up(i); });
}

// Maps a Label row's set name to its array. Any name other than the two compared falls to
// ElderMorrekText_.
platform::ControlArray<QLabel>& MoneylenderSheet::labelArray(const char* set) {
    if (std::strcmp(set, "ElderMorrekLeft") == 0) return ElderMorrekLeft_;
    if (std::strcmp(set, "ElderMorrekRight") == 0) return ElderMorrekRight_;
    return ElderMorrekText_;
}

void MoneylenderSheet::adopt(const ControlRow& row, QWidget* control) {
    // A control of another kind than its array's is no member: add() refuses nullptr.
    switch (row.kind) {
        case Kind::Radio:
            ElderMorrekRadio_.add(row.index, qobject_cast<QRadioButton*>(control));
            return;
        case Kind::Slider:
            ElderMorrekSlider_.add(row.index, qobject_cast<platform::AmountSlider*>(control));
            return;
        case Kind::Label:
            labelArray(row.set).add(row.index, qobject_cast<QLabel*>(control));
            return;
        case Kind::Arrows:
            UpDownArrows1_.add(row.index, qobject_cast<platform::UpDownArrows*>(control));
            return;
        default:
            SheetFrame::adopt(row, control);
    }
}

// Looked up by object name on every call. It is nullptr when the sheet's table has no EditField1
// row.
QLineEdit* MoneylenderSheet::editField() const {
    return findChild<QLineEdit*>(QStringLiteral("EditField1"));
}

void MoneylenderSheet::ElderMorrekSlider_ValueChanged(int64_t index) {
    showAmount(ElderMorrekSlider(index), ElderMorrekText(index));
}

// Down arrow i moves slider i and rewrites label i. The lower bound is the amount 1, kept by
// stepDown.
void MoneylenderSheet::UpDownArrows1_Down(int64_t index) {
    stepDown(ElderMorrekSlider(index), ElderMorrekText(index));
}

void MoneylenderSheet::UpDownArrows1_Up(int64_t index) {
    stepUp(ElderMorrekSlider(index), ElderMorrekText(index));
}

// setDesignValues left each page step at 20 for a maximum of 100. This replaces it with
// pageStepFor of each slider's current maximum.
void MoneylenderSheet::SetPagestep() {
    for (int64_t index : ElderMorrekSlider_.indices()) setPagestep(ElderMorrekSlider(index));
}

// Checks the radio, then calls the handler directly, so the handler always runs after the choice
// is checked.
void MoneylenderSheet::selectRadio(int64_t index) {
    ElderMorrekRadio(index).setChecked(true);
    ElderMorrekRadio_Action(index);
}

}  // namespace moneylender
