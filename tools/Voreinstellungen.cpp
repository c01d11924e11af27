/*
 * Builds and runs the preferences sheet: a toolbar above a content widget that holds a two-page
 * stacked panel, OK and Cancel. The constructor builds the controls at the design size, then
 * Event_Open loads a PreferencesDraft from App, fills the controls and lays out the page that was
 * shown last. All layout goes through setContentHeight: it re-places every named control in
 * kPlacements by its anchors, then fits the two labels whose text would not fit otherwise. The
 * draft holds only the extension choice live; OK reads the name and the check boxes from their
 * controls and hands everything to the tools functions.
 */
#include "tools/Voreinstellungen.h"

#include <algorithm>

#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"
#include "texts/Hilfetexte.h"
#include "texts/Languages.h"
#include "texts/quendaltexte.h"

namespace {

// A function-local static: one slot for the program, built on first use; instance() and find()
// share it.
platform::WindowSlot<Voreinstellungen>& slot() {
    static platform::WindowSlot<Voreinstellungen> theSlot;
    return theSlot;
}

constexpr int kDesignWidth = 700;
constexpr int kDesignHeight = 282;
constexpr int kToolbarHeight = 56;
// Index 1 of PrefButtons is OK, index 0 Cancel.
constexpr int64_t kOK = 1;
constexpr int64_t kGamePage = 0;
constexpr int64_t kFirmPage = 1;

// The edges a control keeps its distance to when the window changes size.
enum Anchor : unsigned { Left = 1, Right = 2, Top = 4, Bottom = 8 };

// Right alone moves the rect, and Left with Right stretches it; Left alone or no horizontal anchor
// leaves it. For PrefButtons(1) {611, 242, 69, 20}, Bottom | Right with dx -195 and dy -97 gives
// {416, 145, 69, 20}. These anchor values are this file's own.
QRect anchored(const QRect& design, unsigned anchors, int dx, int dy) {
    QRect r = design;
    if ((anchors & Right) != 0) {
        if ((anchors & Left) != 0)
            r.setWidth(r.width() + dx);
        else
            r.moveLeft(r.left() + dx);
    }
    if ((anchors & Bottom) != 0) {
        if ((anchors & Top) != 0)
            r.setHeight(r.height() + dy);
        else
            r.moveTop(r.top() + dy);
    }
    return r;
}

struct Placement {
    // The objectName the control is given and later found by in setContentHeight.
    const char* name;
    QRect design;
    unsigned anchors;
};

// The controls at the design size, with their anchors; the page controls' places are
// those of the page panel, which stands at the content's top-left corner.
// GamesettingsStaticText(0) is anchored to both sides once the window opens, so that its
// right-aligned text stays next to the menu.
constexpr std::array<Placement, 12> kPlacements{{
    {"PrefButtons(1)", {611, 242, 69, 20}, Bottom | Right},
    {"PrefButtons(0)", {501, 242, 98, 20}, Bottom | Right},
    {"PagePanel1", {0, 0, 701, 241}, Left | Right | Top | Bottom},
    {"CheckBox1(1)", {20, 20, 660, 20}, Left | Right | Top},
    {"CheckBox1(0)", {20, 52, 660, 20}, Left | Right | Top},
    {"GamesettingsStaticText(2)", {43, 84, 614, 20}, Left | Right},
    {"GamesettingsStaticText(0)", {20, 116, 359, 20}, Left | Right},
    {"PopupMenu1", {391, 115, 151, 20}, Right},
    {"GamesettingsStaticText(1)", {82, 148, 329, 29}, Left | Top},
    {"FirmnameField(0)", {20, 13, 660, 20}, Left | Right | Top},
    {"EditField1", {20, 45, 324, 20}, Left | Top},
    {"FirmnameField(1)", {20, 77, 499, 20}, Left | Right | Top},
}};

// The compatibility hint lies below the game page's edge at the working height; it is
// shown whole beside the buttons instead, left of Cancel.
constexpr QRect kHintAtWorkingSize{20, 145, 276, 36};

// A linear search by name; an unknown name yields an empty QRect, so names must match kPlacements
// exactly.
QRect designPlace(const char* name) {
    for (const Placement& p : kPlacements)
        if (QString::fromLatin1(p.name) == QLatin1String(name)) return p.design;
    return {};
}

QLabel* makeLabel(QWidget* parent, const QString& name, const std::string& text,
                  const QFont& font) {
    auto* label = platform::make<QLabel>(parent, name, designPlace(name.toLatin1().constData()));
    // Plain text, so the game's strings are never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFont(font);
    label->setText(platform::displayText(text));
    return label;
}

// The design's height, or the bar's own where the desktop's font needs more: the page
// buttons' captions show whole, descenders included.
int toolbarHeight(const ToolbarPrefs& bar) {
    return std::max(kToolbarHeight, bar.sizeHint().height());
}

// A wrapped label's font steps down until its text fits its height.
void fitWrapped(QLabel* label, QFont font) {
    // Steps from the font's pixel size down to 9; if none fits, the label keeps size 9. A font
    // whose pixelSize() is 8 or less, as Qt's -1 for a point-sized font, leaves the label's font
    // as it was.
    for (int size = font.pixelSize(); size > 8; --size) {
        font.setPixelSize(size);
        label->setFont(font);
        if (label->heightForWidth(label->width()) <= label->height()) return;
    }
}

}  // namespace

Voreinstellungen& Voreinstellungen::instance() {
    // Creates the window through the slot if none is open.
    return slot().get();
}

Voreinstellungen* Voreinstellungen::find() {
    // Null when no window is open.
    return slot().find();
}

Voreinstellungen::Voreinstellungen()
    : platform::Sheet({kDesignWidth, kDesignHeight + kToolbarHeight}) {
    platform::setWindowCaption(this, quendaltexte::PrefsWindowTitle());
    shell::frameWindow(this, "Voreinstellungen");
    buildControls();
    // Event_Open needs every control, so it runs after buildControls.
    Event_Open();
}

void Voreinstellungen::buildControls() {
    content_ = platform::make<QWidget>(this, QStringLiteral("Content"),
                                       {0, kToolbarHeight, kDesignWidth, kDesignHeight});
    const QFont font = platform::systemFont();

    auto& ok =
        prefButtons_.add(1, platform::make<QPushButton>(content_, QStringLiteral("PrefButtons(1)"),
                                                        designPlace("PrefButtons(1)")));
    ok.setFont(font);
    platform::setCaption(&ok, "OK");
    auto& cancel =
        prefButtons_.add(0, platform::make<QPushButton>(content_, QStringLiteral("PrefButtons(0)"),
                                                        designPlace("PrefButtons(0)")));
    cancel.setFont(font);
    platform::setCaption(&cancel, Languages::Cancelbutton());
    // Each press handler captures its index, so PrefButtons_Action can tell OK from Cancel.
    for (int64_t i : {int64_t{1}, int64_t{0}})
        platform::onPress(&prefButtons_(i), [this, i] { PrefButtons_Action(i); });
    setDefaultButton(&ok);
    setCancelButton(&cancel);

    pagePanel1_ = platform::make<QStackedWidget>(content_, QStringLiteral("PagePanel1"),
                                                 designPlace("PagePanel1"));
    // The pages are added game first, firm second, so their indexes match kGamePage and kFirmPage.
    auto* game = new QWidget(pagePanel1_);
    auto* firm = new QWidget(pagePanel1_);
    pagePanel1_->addWidget(game);
    pagePanel1_->addWidget(firm);

    const auto checkBox = [&](int64_t index, const std::string& caption) {
        const QString name = QStringLiteral("CheckBox1(%1)").arg(index);
        auto* box = platform::make<QCheckBox>(game, name, designPlace(name.toLatin1().constData()));
        box->setFont(font);
        platform::setCaption(box, caption);
        checkBox1_.add(index, box);
    };
    checkBox(0, Languages::PrefsMoneyLender());

    editField1_ =
        platform::make<QLineEdit>(firm, QStringLiteral("EditField1"), designPlace("EditField1"));
    editField1_->setFont(font);
    platform::onPlayerTextEdit(editField1_, [this](const QString&) { EditField1_TextChange(); });

    firmnameField_.add(0, makeLabel(firm, QStringLiteral("FirmnameField(0)"),
                                    quendaltexte::WhatWillYouNameYourFirm(), font));
    firmnameField_(0).setWordWrap(true);
    firmnameField_.add(1, makeLabel(firm, QStringLiteral("FirmnameField(1)"),
                                    quendaltexte::FirmenBuchstaben(), platform::smallSystemFont()));

    auto* suffix = makeLabel(game, QStringLiteral("GamesettingsStaticText(0)"),
                             quendaltexte::PrefsSavegameExtensionText(), font);
    suffix->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gamesettings_.add(0, suffix);

    popupMenu1_ =
        platform::make<QComboBox>(game, QStringLiteral("PopupMenu1"), designPlace("PopupMenu1"));
    popupMenu1_->setFont(font);
    // Row 0 is the long ending and row 1 the short one; Event_Open and PopupMenu1_Change rely on
    // this order.
    popupMenu1_->addItems({QStringLiteral(".quendal"), QStringLiteral(".qdl")});
    popupMenu1_->setCurrentIndex(0);
    platform::onPlayerChoice(popupMenu1_, [this](int) { PopupMenu1_Change(); });

    // The hint is parented to content_, not to the game page, so it can sit beside the buttons;
    // SetToolbaritemMethod and ToolbarPrefs1_Action show it only on the game page.
    auto* hint = makeLabel(content_, QStringLiteral("GamesettingsStaticText(1)"),
                           quendaltexte::PrefsSavegameExteSubText(), platform::systemFont(10));
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hint->setWordWrap(true);
    gamesettings_.add(1, hint);

    auto* lenderHint = makeLabel(game, QStringLiteral("GamesettingsStaticText(2)"),
                                 Hilfetexte::HilfeText31(), platform::systemFont(10));
    lenderHint->setWordWrap(true);
    gamesettings_.add(2, lenderHint);

    checkBox(1, Languages::PrefsShowSplashScrText());

    // The toolbar belongs to the sheet itself and sits above content_, which starts at its height.
    toolbarPrefs1_ = new ToolbarPrefs(this);
    toolbarPrefs1_->setGeometry(0, 0, kDesignWidth, kToolbarHeight);
    toolbarPrefs1_->onAction([this](const QString& item) { ToolbarPrefs1_Action(item); });
}

void Voreinstellungen::Event_Open() {
    App& app = App::instance();
    // The draft is reloaded on each construction, so a new window always starts from the game
    // state.
    draft_ = tools::loadPreferences(app);
    EditField1().setText(QString::fromStdString(draft_.firmName));
    CheckBox1(0).setChecked(draft_.moneyLenderBug);
    CheckBox1(1).setChecked(draft_.splashScreen);
    PopupMenu1().setCurrentIndex(draft_.longExtension ? 0 : 1);
    // SetWndwSize fills WndwHeight first, because SetToolbaritemMethod reads the page's height
    // from it.
    SetWndwSize();
    SetToolbaritemMethod();
}

void Voreinstellungen::SetWndwSize() {
    WndwHeight = kPageHeights;
    // First laid out at the design height, where dy is 0; SetToolbaritemMethod then lays it out
    // again at the page's height.
    setContentHeight(kDesignHeight);
}

void Voreinstellungen::setContentHeight(int64_t height) {
    // dx is always 505 - 700 = -195. dy is 185 - 282 = -97 for the game page and 143 - 282 = -139
    // for the firm page.
    const int dx = kWorkingWidth - kDesignWidth;
    const int dy = static_cast<int>(height) - kDesignHeight;
    for (const Placement& p : kPlacements) {
        // findChild searches all descendants by objectName; a name with no control is skipped.
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(p.name)))
            control->setGeometry(anchored(p.design, p.anchors, dx, dy));
    }
    // The suffix label narrows with the window: its text keeps whole in a smaller font.
    QLabel& suffix = GamesettingsStaticText(0);
    // Each call starts again from the full system font, so a wider label can regain the larger
    // size.
    suffix.setFont(platform::fittingFont(platform::systemFont(), suffix.text(), suffix.width()));
    // Set after the loop, so this fixed place replaces the one the loop gave from the hint's
    // design entry.
    GamesettingsStaticText(1).setGeometry(kHintAtWorkingSize);
    // The hint is fitted only after its geometry is set, since fitWrapped measures against its
    // width and height.
    fitWrapped(&GamesettingsStaticText(1), platform::systemFont(10));
    const int bar = toolbarHeight(*toolbarPrefs1_);
    content_->setGeometry(0, bar, kWorkingWidth, static_cast<int>(height));
    toolbarPrefs1_->setGeometry(0, 0, kWorkingWidth, bar);
    // For the game page with a 56-pixel bar, the window becomes 505 by 241.
    setFixedSize(kWorkingWidth, bar + static_cast<int>(height));
}

void Voreinstellungen::showPage(int page, bool pressGame, bool pressFirm) {
    toolbarPrefs1_->ToolItemGame->setChecked(pressGame);
    toolbarPrefs1_->ToolItemFirm->setChecked(pressFirm);
    pagePanel1_->setCurrentIndex(page);
}

void Voreinstellungen::SetToolbaritemMethod() {
    App& app = App::instance();
    // Values above 1 fall back to the game page. A negative value shows the game page with neither
    // item pressed and is then stored as 0.
    if (app.LastPrefsTbVar > 1) app.LastPrefsTbVar = 0;
    if (app.LastPrefsTbVar == kGamePage) {
        showPage(kGamePage, true, false);
    } else if (app.LastPrefsTbVar == kFirmPage) {
        showPage(kFirmPage, false, true);
    } else {
        showPage(kGamePage, false, false);
    }
    // The stored value comes from the panel, so afterwards LastPrefsTbVar is 0 or 1.
    const int page = pagePanel1_->currentIndex();
    GamesettingsStaticText(1).setVisible(page == kGamePage);
    setContentHeight(WndwHeight.at(static_cast<std::size_t>(page)));
    app.LastPrefsTbVar = page;
}

void Voreinstellungen::ToolbarPrefs1_Action(const QString& clicked) {
    // Names are compared ignoring case; any other item keeps the page but still re-presses its
    // item and lays it out again.
    if (clicked.compare(QLatin1String("ToolItemGame"), Qt::CaseInsensitive) == 0)
        showPage(kGamePage, true, false);
    else if (clicked.compare(QLatin1String("ToolItemFirm"), Qt::CaseInsensitive) == 0)
        showPage(kFirmPage, false, true);
    const int page = pagePanel1_->currentIndex();
    // A click on the pressed item would release it: it stays the page's.
    toolbarPrefs1_->ToolItemGame->setChecked(page == kGamePage);
    toolbarPrefs1_->ToolItemFirm->setChecked(page == kFirmPage);
    GamesettingsStaticText(1).setVisible(page == kGamePage);
    setContentHeight(WndwHeight.at(static_cast<std::size_t>(page)));
    App::instance().LastPrefsTbVar = page;
}

void Voreinstellungen::EditField1_TextChange() {
    const std::string typed = EditField1().text().toStdString();
    // Cleaning goes through App's scratch field, so each keystroke overwrites it.
    const std::string clean = tools::cleanFirmName(App::instance(), typed);
    // Written back only when it changed, and setText() runs no handler.
    if (clean != typed) EditField1().setText(QString::fromStdString(clean));
    EditField1().deselect();
    // The caret is put at the end after every edit: pasting "A", a line break and "B" leaves "AB"
    // with the caret after "B".
    EditField1().setCursorPosition(static_cast<int>(EditField1().text().size()));
}

void Voreinstellungen::PopupMenu1_Change() {
    const int row = PopupMenu1().currentIndex();
    // Any other row, such as -1 for an empty menu, leaves the choice as it was.
    if (row == 0) draft_.longExtension = true;
    if (row == 1) draft_.longExtension = false;
}

void Voreinstellungen::PrefButtons_Action(int64_t index) {
    App& app = App::instance();
    // Taken from the draft, so closePreferences compares App's size after OK or Cancel with the
    // size at opening.
    const int64_t oldWndwSize = draft_.oldWndwSize;
    if (index == kOK) {
        // A copy, so draft_ stays as loaded; the name comes from the field as the text-change
        // handler left it, and writePreferences cuts it to length.
        tools::PreferencesDraft written = draft_;
        written.firmName = EditField1().text().toStdString();
        written.moneyLenderBug = CheckBox1(0).isChecked();
        written.splashScreen = CheckBox1(1).isChecked();
        tools::writePreferences(app, written);
    }
    // Closed before the refresh, for Cancel too; Cancel only skips the writing.
    close();
    tools::closePreferences(app, oldWndwSize);
}
