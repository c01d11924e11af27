/*
 * Builds the main window once and keeps its controls in line with App.Hauptfenster. instance()
 * builds the window through a static WindowSlot and shows it on that first build. While the
 * constructor runs, instance() and find() answer the half-built window through underConstruction,
 * so App code reached from Event_Open or render does not start a second one. The constructor
 * builds the frame, creates the controls from the table, hooks the toolbar menus, runs Event_Open
 * and renders once, and only then registers the main window. menuItem looks items up anew in the
 * menu bar on each call.
 */
#include "ui/main/Fenster1.h"

#include <QLayout>
#include <QTextCursor>
#include <algorithm>

#include "engine/App.h"
#include "platform/core/Failures.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/MainWindow.h"
#include "shell/MenuBarWidget.h"
#include "shell/WindowFrames.h"

namespace {

// While the window builds itself, App may already ask the shell to render it: the
// accessor then answers the window being built instead of building a second one.
Fenster1* underConstruction = nullptr;

}  // namespace

// The function-local static creates the slot on first use, whatever the order of static
// initialisation.
platform::WindowSlot<Fenster1>& Fenster1::slot() {
    static platform::WindowSlot<Fenster1> theSlot;
    return theSlot;
}

Fenster1& Fenster1::instance() {
    if (underConstruction) return *underConstruction;
    // created must be read before get(), which builds the window when the slot is empty; a window
    // hidden later is not shown again by later calls.
    const bool created = slot().find() == nullptr;
    Fenster1& window = slot().get();
    if (created) window.show();
    return window;
}

// Unlike instance(), never builds a window.
Fenster1* Fenster1::find() {
    return underConstruction ? underConstruction : slot().find();
}

Fenster1::Fenster1() {
    // The Done guard clears the pointer on every exit from the constructor, including a throw, so
    // a failed build does not leave instance() answering a destroyed object.
    underConstruction = this;
    struct Done {
        ~Done() { underConstruction = nullptr; }
    } done;
    Layout();
    CreateControls();
    Toolbar6401_Open();
    Event_Open();
    render();
    platform::setMainWindow(this);
}

Fenster1::~Fenster1() = default;

void Fenster1::Layout() {
    shell::frameWindow(this, "Fenster1");
    setWindowTitle(QStringLiteral("Quendal (macOS) Remake"));
    content_ = new mainwindow::ContentArea(this);
    content_->setObjectName(QStringLiteral("Fenster1Content"));
    setCentralWidget(content_);
    mainwindow::onClick(content_, [this](QPoint at) { Event_MouseUp(at.x(), at.y()); });
    content_->setBeforePaint([this] { Event_Paint(); });
    // SetFixedSize makes the window take the size its content asks for and keeps the user from
    // resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QAction* Fenster1::toolItem(const QString& name) const {
    return Toolbar6401_->item(name);
}

QMenu* Fenster1::createPopupMenu() {
    return nullptr;
}

void Fenster1::render() {
    ++renderCount_;
    const MainWindowModel& m = App::instance().Hauptfenster;
    setWindowTitle(QString::fromStdString(m.Titel));
    // firmName_ keeps the whole name; fitTexts below puts it into Fenstertext(0), cut to the
    // label's width.
    firmName_ = platform::displayText(m.Fenstertext0);
    // The bounds match the table's indices: Zahlentext 0 to 7 and StatistikText 0 to 2.
    for (int64_t i = 0; i <= 7; ++i) Zahlentext(i).setText(platform::displayText(m.Zahlentext(i)));
    for (int64_t i = 0; i <= 2; ++i)
        StatistikText(i).setText(platform::displayText(m.StatistikText(i)));
    Textwert(0).setText(platform::displayText(m.Textwert0));
    Datum().setText(platform::displayText(m.Datum));

    Zahlentext(6).setVisible(m.Zahlentext6Visible);
    Textwert(1).setVisible(m.Textwert1Visible);
    Canvas2().setVisible(m.Canvas2Visible);

    renderReport(m.CompradorText, m.CompradorSelStart);
    showPage(m.PagePanel1);
    // Fitting comes after the texts change, because whether a caption fits depends on its new
    // text.
    fitTexts();

    const MainWindowModel::Toolbar& t = m.toolbar;
    Toolbar6401_->ToolItemBuy->setEnabled(t.Buy);
    Toolbar6401_->ToolItemSell->setEnabled(t.Sell);
    Toolbar6401_->ToolItemBank->setEnabled(t.Bank);
    Toolbar6401_->ToolItemTransfer->setEnabled(t.Transfer);
    Toolbar6401_->ToolItemQTrad->setEnabled(t.QTrad);
    Toolbar6401_->ToolItemShip->setEnabled(t.Ship);
    Toolbar6401_->ToolItemCannon->setEnabled(t.Cannon);
    Toolbar6401_->ToolItemElderMorrek->setEnabled(t.ElderMorrek);
    // No repaint of the whole window: each control repaints itself when what it shows
    // changed, and only then.
}

void Fenster1::showPage(int64_t page) {
    // Any value other than 1 shows page 0, so 0, -1 and 5 all do.
    PagePanel1().setCurrentIndex(page == 1 ? 1 : 0);
}

void Fenster1::renderReport(const std::string& text, int64_t selStart) {
    // shownSelStart_ starts at -1, so the first call goes through; after that an unchanged report
    // leaves the field's cursor and scrolling alone.
    if (text == shownReport_ && selStart == shownSelStart_) return;
    QTextEdit& field = CompradorTextfield();
    if (text != shownReport_) field.setPlainText(platform::displayText(text));
    shownReport_ = text;
    shownSelStart_ = selStart;
    // The model counts bytes of UTF-8; the field counts characters.
    const auto bytes = static_cast<std::size_t>(
        std::clamp<int64_t>(selStart, 0, static_cast<int64_t>(text.size())));
    QTextCursor cursor = field.textCursor();
    // Example: "Ünd" is 4 bytes; selStart 3 covers "Ün", which is 2 characters, so the cursor goes
    // to 2; selStart 99 is clamped to 4, which is the whole text.
    cursor.setPosition(static_cast<int>(platform::displayText(text.substr(0, bytes)).size()));
    field.setTextCursor(cursor);
    field.ensureCursorVisible();
}

Menu& Fenster1::ownMenuBar() const {
    auto* bar = qobject_cast<shell::MenuBarWidget*>(menuWidget());
    // Any menu widget other than a MenuBarWidget, or none at all, counts as no menu bar.
    if (!bar) throw platform::NilObjectException("Fenster1 has no menu bar");
    return bar->menu();
}

MenuItem& Fenster1::menuItem(const char* name, MenuItemKind kind) const {
    // Asking for Plain skips the class check, so any item passes; a special kind must match the
    // item's Kind exactly.
    MenuItem& item = ownMenuBar().item(name);
    // Every item is a plain menu item; the three special ones are of their own class.
    if (kind != MenuItemKind::Plain && item.Kind != kind)
        throw platform::NilObjectException(std::string(name) + " is not of the member's class");
    return item;
}

MenuItem& Fenster1::menuItem(const char* name, int64_t index) const {
    // Array items are found by name and index, with no class check.
    return ownMenuBar().item(name, index);
}
