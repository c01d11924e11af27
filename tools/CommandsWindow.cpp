/*
 * Builds the commands palette from the kButtons table and keeps one instance in a function-local
 * slot. A new palette moves to the position saved in FensterpositionenH/V(0) and shows, and
 * closing it writes its position back there. Each button press goes to tools::runCommandButton
 * with its index, unless a modal widget is active.
 */
#include "tools/CommandsWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <array>
#include <string>

#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/FloatingWindow.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/CommandswindowBefehle.h"
#include "tools/CommandDispatch.h"

namespace {

platform::WindowSlot<CommandsWindow>& slot() {
    static platform::WindowSlot<CommandsWindow> windows;
    return windows;
}

// Fits the table: the last column ends at 468+100=568 and the lower row at 54+22=76, which leaves
// 20 on the right and at the bottom.
constexpr QSize kContentSize{588, 96};

struct ButtonRow {
    int64_t index;
    std::string (*caption)(std::string_view);  // nullptr: "Elder Morrek" in every language
    int left;
    int top;
};

// Two rows of five. The columns step by 112, a width of 100 plus a gap of 12, and index 9 has no
// caption function.
constexpr std::array<ButtonRow, 10> kButtons{{
    {1, &CommandswindowBefehle::Befehl1, 20, 20},
    {2, &CommandswindowBefehle::Befehl2, 132, 20},
    {3, &CommandswindowBefehle::Befehl3, 244, 20},
    {4, &CommandswindowBefehle::Befehl4, 356, 20},
    {5, &CommandswindowBefehle::Befehl5, 468, 20},
    {6, &CommandswindowBefehle::Befehl6, 20, 54},
    {7, &CommandswindowBefehle::Befehl7, 132, 54},
    {8, &CommandswindowBefehle::Befehl8, 244, 54},
    {9, nullptr, 356, 54},
    {10, &CommandswindowBefehle::Befehl0, 468, 54},
}};

}  // namespace

CommandsWindow::CommandsWindow() : QWidget(nullptr) {
    shell::frameWindow(this, "CommandsWindow");
    platform::makeFloating(this);
    // The title is how the Window menu finds the palette: set first.
    platform::setWindowCaption(this, CommandswindowBefehle::BefehleTitel());
    setFixedSize(kContentSize);
    CreateControls();
}

CommandsWindow& CommandsWindow::instance() {
    // Checked before get(), which creates the window when none exists, so only a new palette is
    // positioned and shown.
    const bool opening = find() == nullptr;
    CommandsWindow& window = slot().get();
    if (opening) {
        window.Event_Open();
        window.show();
    }
    return window;
}

CommandsWindow* CommandsWindow::find() {
    return slot().find();
}

void CommandsWindow::showShared() {
    CommandsWindow& window = instance();
    // Clears only the minimized bit and keeps any other state, such as maximized.
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void CommandsWindow::CreateControls() {
    buttons_.onEach(&QPushButton::clicked, [this](int64_t index) { CommandBtns_Action(index); });
    for (const ButtonRow& row : kButtons) {
        auto& button = buttons_.add(row.index, new QPushButton(this));
        platform::place(&button, QRect(row.left, row.top, 100, 22));
        button.setFont(platform::systemFont());
        // A focused button does not become the default, so Return does not press it.
        button.setAutoDefault(false);
        platform::setCaption(&button, row.caption ? row.caption({}) : std::string("Elder Morrek"));
    }
}

void CommandsWindow::CommandBtns_Action(int64_t index) {
    if (QApplication::activeModalWidget() != nullptr) return;
    tools::runCommandButton(App::instance(), index);
}

void CommandsWindow::Event_Open() {
    const App& app = App::instance();
    move(static_cast<int>(app.FensterpositionenH(0)), static_cast<int>(app.FensterpositionenV(0)));
}

void CommandsWindow::Event_Close() {
    App& app = App::instance();
    // pos() is the frame's top-left, the same point that move() takes in Event_Open, so the
    // palette reopens where it stood.
    app.FensterpositionenH(0) = pos().x();
    app.FensterpositionenV(0) = pos().y();
}

void CommandsWindow::closeEvent(QCloseEvent* event) {
    Event_Close();
    event->accept();
}
