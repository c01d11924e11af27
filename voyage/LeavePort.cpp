/*
 * Runs the "quit trading" sheet. One sheet is held in a slot; it is built with the creation
 * geometry and then laid out again for App.WndwSize. The selection lives only in Hafen: each tile
 * checks a predicate against it when it paints, so a press sets Hafen and repaints all tiles. OK
 * either refuses an overloaded ship or hands the chosen port to the engine and starts the voyage,
 * while Cancel only closes.
 */
#include "voyage/LeavePort.h"

#include <QLabel>
#include <QPushButton>

#include "engine/App.h"
#include "platform/core/Failures.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/Languages.h"
#include "texts/Ortsnamentexte.h"
#include "texts/Reisetexte.h"
#include "voyage/LeavePortLayout.h"
#include "voyage/PortTile.h"

namespace {

// Holds at most one sheet, so instance() reuses an open one and find() yields nullptr when none
// stands.
platform::WindowSlot<LeavePort>& slot() {
    static platform::WindowSlot<LeavePort> sheets;
    return sheets;
}

constexpr int64_t kOK = 0;
constexpr int64_t kCancel = 1;
// These index texts_, not the buttons, though both sets start at 0.
constexpr int64_t kQuestion = 0;
constexpr int64_t kPrompt = 1;

}  // namespace

LeavePort::LeavePort() : Sheet(leavePortCreationGeometry().window) {
    platform::setWindowCaption(this, CommandswindowBefehle::Befehl5());
    shell::frameWindow(this, "LeavePort");
    CreateControls();
    Event_Open();
}

LeavePort& LeavePort::instance() {
    return slot().get();
}

LeavePort* LeavePort::find() {
    return slot().find();
}

PortTile& LeavePort::NeuerOrt(int64_t n) const {
    // Rejects an index outside 0 to 6 or a tile not yet created; for example, n = 7 throws
    // "NeuerOrt7 does not exist".
    if (n < 0 || n >= static_cast<int64_t>(tiles_.size()) || !tiles_[static_cast<std::size_t>(n)])
        throw platform::NilObjectException("NeuerOrt" + std::to_string(n) + " does not exist");
    return *tiles_[static_cast<std::size_t>(n)];
}

void LeavePort::CreateControls() {
    const LeavePortGeometry g = leavePortCreationGeometry();
    // The handler receives the element's index, 0 for OK and 1 for Cancel, and
    // QuitTradingButton_Action branches on it.
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { QuitTradingButton_Action(i); });

    auto& ok = buttons_.add(kOK, new QPushButton(this));
    platform::place(&ok, g.buttons[kOK]);
    ok.setFont(platform::systemFont());
    ok.setText(QStringLiteral("OK"));  // English in every game language
    setDefaultButton(&ok);

    auto& cancel = buttons_.add(kCancel, new QPushButton(this));
    platform::setCaption(&cancel, Languages::Cancelbutton());
    platform::place(&cancel, g.buttons[kCancel]);
    cancel.setFont(platform::systemFont());
    setCancelButton(&cancel);

    const auto addText = [&](int64_t index, const std::string& text, bool bold) {
        auto& label = texts_.add(index, new QLabel(this));
        platform::setCaption(&label, text);
        platform::place(&label, g.texts[static_cast<std::size_t>(index)]);
        label.setFont(platform::systemFont(platform::kSystemFontSize, bold));
        label.setTextInteractionFlags(Qt::NoTextInteraction);
    };
    addText(kPrompt, Ortsnamentexte::OrtsnamenGruppe(), false);
    addText(kQuestion, Ortsnamentexte::OrtsnamenFrage(), true);

    for (std::size_t n = 0; n < tiles_.size(); ++n) {
        const auto port = static_cast<int64_t>(n);
        // The tile keeps no selection of its own. Its predicate reads Hafen at paint time, so
        // changing Hafen needs only a repaint.
        auto* tile = new PortTile(this, port, [this, port] { return Hafen == port; });
        platform::place(tile, QStringLiteral("NeuerOrt%1").arg(port), g.tiles[n]);
        platform::onEvent(tile, &PortTile::pressed, [this, port] { NeuerOrt_MouseDown(port); });
        tiles_[n] = tile;
    }
}

void LeavePort::Event_Open() {
    SetNeuerOrtMethod();
    SetWndwSize();
}

void LeavePort::SetWndwSize() {
    const LeavePortGeometry g = leavePortGeometry(App::instance().WndwSize);
    setFixedSize(g.window);
    // Dereferences all seven tiles, which CreateControls has created before Event_Open runs.
    for (std::size_t n = 0; n < tiles_.size(); ++n) tiles_[n]->setGeometry(g.tiles[n]);
    for (int64_t i : {kQuestion, kPrompt})
        texts_(i).setGeometry(g.texts[static_cast<std::size_t>(i)]);
    for (int64_t i : {kOK, kCancel})
        buttons_(i).setGeometry(g.buttons[static_cast<std::size_t>(i)]);
}

void LeavePort::SetNeuerOrtMethod() {
    for (PortTile* tile : tiles_) tile->update();
}

void LeavePort::NeuerOrt_MouseDown(int64_t n) {
    // Every tile is repainted, not only tile n, so the previously selected one loses its band.
    // With Hafen 0 and a press on tile 4, tile 0's predicate turns false and tile 4's turns true.
    Hafen = n;
    SetNeuerOrtMethod();
}

void LeavePort::QuitTradingButton_Action(int64_t index) {
    if (index == kOK) {
        departure();
    } else {
        close();
    }
}

void LeavePort::departure() {
    App& app = App::instance();
    if (app.IsOverload) {
        // The commands refuse an overloaded ship before they open the sheet; the
        // cargo may still have grown while it stood open, and no road may sail so.
        close();
        app.shell().showMessage(Reisetexte::ShipIsOverloaded());
        return;
    }
    // Order matters here: comprador message code 3 is shown and App.NeuerOrt is set before the
    // sheet closes, and AufSee comes last.
    app.ToolitemQTradDisableMethod();
    app.Nachricht = 3;
    app.CompradorZeigenachricht();
    app.NeuerOrt = Hafen;
    // The voyage runs inside this handler with its own windows; the sheet is gone
    // from the main window first, and nothing of it is touched afterwards.
    close();
    app.AufSee();
}
