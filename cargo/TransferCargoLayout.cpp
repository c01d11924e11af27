// Building the cargo transfer wizard: its frame and its eighteen controls.

#include <QWidget>

#include "cargo/TransferCargoWindow.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "shell/WindowFrames.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/Languages.h"
#include "texts/Warentexte.h"
#include "texts/quendaltexte.h"

namespace {

using trade::Bottom;
using trade::Left;
using trade::Right;
using trade::Top;

// Selects the branch of CreateControls that builds the row's widget and the member or array that
// keeps it.
enum class Kind { Button, PagePanel, Radio, GroupBox, Slider, Label, Arrows };
// Page 0 to 2 of the page panel, the group box on page 2, or the window itself.
enum class Parent { Window, Page0, Page1, Page2, Group };
// None leaves the control with the font it inherits; the other three go through fontOf.
enum class Font { None, Standard, Small, Bold };

using TextSource = std::string (*)(std::string_view language);

// One control per row. Rows that share a set name and differ in index become members of one
// ControlArray, keyed by the index rather than by their position in the table.
struct Row {
    const char* set;  // the array's name, or the single control's name
    // With -1 the control gets the set name as its object name, so the focus chain can find it
    // with findChild.
    int64_t index;    // -1 for a single control
    Kind kind;
    Parent parent;
    // Given as it stands to anchors_.add, even for a control placed on a page or in the group box.
    QRect rect;  // window coordinates at the design width, also inside the panel
    unsigned anchors;
    // Wins over designText when both are set; it is called with an empty language view.
    TextSource caption;      // text constant set at creation, or nullptr
    const char* designText;  // fixed text at creation, or nullptr
    Qt::Alignment align;     // labels only
    Font font;
};

// Both the sheet and the anchor layout start from this 450 by 250 size, and every row's rect is
// measured against it.
constexpr QSize kDesign{450, 250};
constexpr Qt::Alignment kNoAlign = {};
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// In creation order.
// clang-format off
const Row kRows[] = {
    {"TransferButtons", 1, Kind::Button, Parent::Window, {361, 210, 69, 20}, Right | Bottom, nullptr, "OK", kNoAlign, Font::Standard},
    {"TransferButtons", 0, Kind::Button, Parent::Window, {251, 210, 98, 20}, Right | Bottom, Languages::Cancelbutton, nullptr, kNoAlign, Font::Standard},
    {"PagePanel1", -1, Kind::PagePanel, Parent::Window, {20, 52, 410, 140}, Left | Right | Top, nullptr, nullptr, kNoAlign, Font::None},
    {"TransferRadio", 0, Kind::Radio, Parent::Page0, {40, 72, 376, 20}, Left | Right, CommandswindowBefehle::TransferToShipText, nullptr, kNoAlign, Font::Standard},
    {"TransferRadio", 1, Kind::Radio, Parent::Page0, {40, 104, 376, 20}, Left | Right, CommandswindowBefehle::TransferToWareHouseText, nullptr, kNoAlign, Font::Standard},
    {"TransferGruppe", -1, Kind::GroupBox, Parent::Page2, {27, 68, 396, 96}, Left | Right | Top, Warentexte::Waren1, nullptr, kNoAlign, Font::Standard},
    {"TransferSlider", -1, Kind::Slider, Parent::Group, {72, 104, 336, 23}, Left | Right, nullptr, nullptr, kNoAlign, Font::None},
    {"TransferText", -1, Kind::Label, Parent::Group, {142, 139, 171, 20}, Left | Right, nullptr, "Text:", kCentred, Font::Small},
    {"LinkeSpalte", -1, Kind::Label, Parent::Group, {72, 140, 22, 20}, Left, nullptr, "0", kLeft, Font::Small},
    {"RechteSpalte", -1, Kind::Label, Parent::Group, {337, 140, 71, 20}, Right | Top, nullptr, "0", kRight, Font::Small},
    {"UpDownArrows1", -1, Kind::Arrows, Parent::Group, {47, 104, 13, 23}, Left, nullptr, nullptr, kNoAlign, Font::None},
    {"MerchandiseRadio", 0, Kind::Radio, Parent::Page1, {40, 72, 130, 20}, 0, Warentexte::Waren1, nullptr, kNoAlign, Font::Standard},
    {"MerchandiseRadio", 1, Kind::Radio, Parent::Page1, {40, 112, 130, 20}, 0, Warentexte::Waren2, nullptr, kNoAlign, Font::Standard},
    {"MerchandiseRadio", 2, Kind::Radio, Parent::Page1, {247, 72, 130, 20}, 0, Warentexte::Waren3, nullptr, kNoAlign, Font::Standard},
    {"MerchandiseRadio", 3, Kind::Radio, Parent::Page1, {247, 112, 130, 20}, 0, Warentexte::Waren4, nullptr, kNoAlign, Font::Standard},
    {"TransferButtons", 2, Kind::Button, Parent::Window, {133, 210, 98, 20}, Left | Bottom, quendaltexte::NextText, nullptr, kNoAlign, Font::Standard},
    {"TransferButtons", 3, Kind::Button, Parent::Window, {13, 210, 98, 20}, Left | Bottom, nullptr, "<-", kNoAlign, Font::Standard},
    {"StaticText1", -1, Kind::Label, Parent::Window, {20, 20, 405, 20}, Left | Right | Top, Warentexte::TransferCargoFragenText, nullptr, kLeft, Font::Bold},
};
// clang-format on

// The keyboard order; labels and the arrows take no focus.
const char* const kFocusOrder[] = {
    "TransferButtons(1)",  "TransferButtons(0)",  "TransferRadio(0)",    "TransferRadio(1)",
    "MerchandiseRadio(0)", "MerchandiseRadio(1)", "MerchandiseRadio(2)", "MerchandiseRadio(3)",
    "TransferSlider",      "TransferButtons(2)",  "TransferButtons(3)",
};

// Standard falls to the default case with the plain system font; None never gets here, because
// CreateControls skips it.
QFont fontOf(Font font) {
    switch (font) {
        case Font::Small:
            return platform::smallSystemFont();
        case Font::Bold:
            return platform::systemFont(platform::kSystemFontSize, true);
        default:
            return platform::systemFont();
    }
}

}  // namespace

// The handlers are bound before the controls are built, so each array member is connected as it is
// added.
TransferCargoWindow::TransferCargoWindow() : platform::Sheet(kDesign), anchors_(kDesign) {
    platform::setWindowCaption(this, CommandswindowBefehle::Befehl4());
    // No close, minimise or zoom button: only OK and Cancel end the wizard.
    shell::frameWindow(this, "TransferCargoWindow");
    bindHandlers();
    CreateControls();
}

void TransferCargoWindow::bindHandlers() {
    // Bound before the members exist; ControlArray binds each member as it is added.
    TransferButtons_.onEach(&QPushButton::clicked,
                            [this](int64_t i) { TransferButtons_Action(i); });
    // The radio arrays report the chosen member's index, and the direction and goods handlers take
    // it as is.
    TransferRadio_.onEachChoice([this](int64_t i) { TransferRadio_Action(i); });
    MerchandiseRadio_.onEachChoice([this](int64_t i) { MerchandiseRadio_Action(i); });
    // A change of scale factor only repaints the window.
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
}

// The table order matters: the page panel row comes before any Page row and the group box row
// before any Group row, because the parent lookup dereferences PagePanel1_ and TransferGruppe_.
void TransferCargoWindow::CreateControls() {
    for (const Row& row : kRows) {
        const QString name = QString::fromLatin1(row.set);
        QWidget* parent = this;
        switch (row.parent) {
            case Parent::Window:
                break;
            case Parent::Page0:
            case Parent::Page1:
            case Parent::Page2:
                // Page0 to Page2 are enumerators 1 to 3, so subtracting 1 gives the page index:
                // Page2 (3) gives widget(2).
                parent = PagePanel1_->widget(static_cast<int>(row.parent) - 1);
                break;
            case Parent::Group:
                parent = TransferGruppe_;
                break;
        }
        QWidget* control = nullptr;
        switch (row.kind) {
            case Kind::Button: {
                // The buttons are added as 1, 0, 2, 3; row.index, not the order of creation,
                // decides which member each one is.
                QPushButton& button = TransferButtons_.add(row.index, new QPushButton(parent));
                control = &button;
                break;
            }
            case Kind::PagePanel:
                // Adding the three bare pages to the stack makes it their parent. The panel starts
                // on page 0, the direction page.
                PagePanel1_ = new QStackedWidget(parent);
                for (int page = 0; page < 3; ++page) PagePanel1_->addWidget(new QWidget);
                PagePanel1_->setCurrentIndex(0);
                control = PagePanel1_;
                break;
            case Kind::Radio: {
                auto& array =
                    name == QLatin1String("TransferRadio") ? TransferRadio_ : MerchandiseRadio_;
                control = &array.add(row.index, new QRadioButton(parent));
                break;
            }
            case Kind::GroupBox:
                control = TransferGruppe_ = new QGroupBox(parent);
                break;
            case Kind::Slider:
                // Range 0 to 100, line step 1, page step 20, following the thumb.
                control = TransferSlider_ = new platform::AmountSlider(parent);
                platform::onEvent(TransferSlider_, &platform::AmountSlider::moved,
                                  [this] { TransferSlider_ValueChanged(); });
                break;
            case Kind::Label: {
                auto* label = new QLabel(parent);
                // Plain text, so captions are shown literally and never read as rich text.
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(row.align);
                // A label row with any other name would be created, but no member would point to
                // it.
                if (name == QLatin1String("TransferText")) TransferText_ = label;
                if (name == QLatin1String("LinkeSpalte")) LinkeSpalte_ = label;
                if (name == QLatin1String("RechteSpalte")) RechteSpalte_ = label;
                if (name == QLatin1String("StaticText1")) StaticText1_ = label;
                control = label;
                break;
            }
            case Kind::Arrows:
                control = UpDownArrows1_ = new platform::UpDownArrows(parent);
                platform::onEvent(UpDownArrows1_, &platform::UpDownArrows::down,
                                  [this] { UpDownArrows1_Down(); });
                platform::onEvent(UpDownArrows1_, &platform::UpDownArrows::up,
                                  [this] { UpDownArrows1_Up(); });
                break;
        }
        // Indexed members get no name here, only single controls such as TransferSlider.
        if (row.index < 0) control->setObjectName(name);
        if (row.font != Font::None) control->setFont(fontOf(row.font));
        if (row.caption || row.designText) {
            // A text function wins over the fixed design text, so TransferButtons(0) shows the
            // Languages text and TransferButtons(1) shows "OK".
            const std::string text = row.caption ? row.caption({}) : std::string(row.designText);
            // QAbstractButton covers both the push buttons and the radio buttons; the slider, the
            // panel and the arrows get no caption.
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                platform::setCaption(button, text);
            } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
                platform::setCaption(box, text);
            } else if (auto* label = qobject_cast<QLabel*>(control)) {
                platform::setCaption(label, text);
            }
        }
        // Every control is registered with its design rect and anchors, and resizeEvent places
        // them from this.
        anchors_.add(control, row.rect, row.anchors);
    }
    // These are only the first choices: DisplayPgPanelBtns resets the default button on every page
    // change.
    setDefaultButton(&TransferButtons(1));
    setCancelButton(&TransferButtons(0));
    QWidget* previous = nullptr;
    // A name that findChild cannot find sets previous to nullptr, so the chain starts again from
    // the next name found and that control gets no link.
    for (const char* name : kFocusOrder) {
        auto* next = findChild<QWidget*>(QString::fromLatin1(name));
        if (previous && next) setTabOrder(previous, next);
        previous = next;
    }
}

// The base class handles the event first, then the anchors place every control for the new size.
void TransferCargoWindow::resizeEvent(QResizeEvent* event) {
    platform::Sheet::resizeEvent(event);
    anchors_.apply(size());
}
