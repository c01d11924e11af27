/*
 * Builds and runs the saved-games sheet, kept as one instance in a static slot. The constructor
 * frames the sheet, builds every control with its handlers, hooks scale changes and then runs
 * Event_Open, which needs all controls to exist. Event_Open fixes the mode from App, then sizes
 * the sheet to App's window size, scans the slots and paints them, and captions the controls for
 * the mode. The command button saves and keeps the sheet open, or loads and leaves. Cancel clears
 * App's save flag and leaves.
 */
#include "savedgames/SaveGamesWndw.h"

#include <QShowEvent>

#include "engine/App.h"
#include "platform/core/Failures.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "savedgames/BrowserLayout.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"
#include "texts/Languages.h"
#include "texts/quendaltexte.h"

namespace {

// The function-local static is built on the first call and lives for the whole program; instance()
// and find() both go through it.
platform::WindowSlot<SaveGamesWndw>& slot() {
    static platform::WindowSlot<SaveGamesWndw> sheets;
    return sheets;
}

// Indices into buttons_ and labels_, which also pick the matching rectangles in the geometry's
// buttons and labels arrays.
constexpr int64_t kCommand = 0;
constexpr int64_t kCancel = 1;
constexpr int64_t kHeading = 0;
constexpr int64_t kInstructions = 1;

// The name fields are built in this order; their places and tab order are their own.
constexpr std::array<int64_t, 6> kFieldCreationOrder{2, 3, 4, 5, 1, 0};

// Base colour of the read-only name fields, drawn with black text.
const QColor kFieldGrey(0x99, 0x99, 0x99);

}  // namespace

// The design geometry's window rectangle is only the first size; SetWndwSize, called from
// Event_Open, replaces it with the one for App's window size.
SaveGamesWndw::SaveGamesWndw() : Sheet(savedgames::designGeometry().window) {
    shell::frameWindow(this, "SaveGamesWndw");
    platform::setWindowCaption(this, quendaltexte::SavedGmsTitleText());
    CreateControls();
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
    Event_Open();
}

SaveGamesWndw& SaveGamesWndw::instance() {
    return slot().get();
}

SaveGamesWndw* SaveGamesWndw::find() {
    return slot().find();
}

// Throws instead of returning null, both for a slot outside 0 to 5 and for a tile not built yet;
// Canvas(6), for example, throws "Canvas6 does not exist".
savedgames::SlotTile& SaveGamesWndw::Canvas(int64_t slot) const {
    if (slot < 0 || slot >= static_cast<int64_t>(tiles_.size()) ||
        !tiles_[static_cast<std::size_t>(slot)])
        throw platform::NilObjectException("Canvas" + std::to_string(slot) + " does not exist");
    return *tiles_[static_cast<std::size_t>(slot)];
}

void SaveGamesWndw::CreateControls() {
    const savedgames::BrowserGeometry g = savedgames::designGeometry();
    // Both buttons report to SaveGameBtn_Action with their own index: 0 for the command button, 1
    // for cancel.
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { SaveGameBtn_Action(i); });
    auto& command = buttons_.add(kCommand, new QPushButton(this));
    // These first captions are the Load-mode texts, apart from the command button's; Event_Open
    // rewrites every one of them for the mode.
    platform::setCaption(&command, Languages::FileSaveShortText());
    auto& cancel = buttons_.add(kCancel, new QPushButton(this));
    platform::setCaption(&cancel, Languages::Cancelbutton());
    for (int64_t i : {kCommand, kCancel}) {
        platform::place(&buttons_(i), g.buttons[static_cast<std::size_t>(i)]);
        buttons_(i).setFont(platform::systemFont());
    }
    setCancelButton(&cancel);  // Escape and the window manager's close press it

    auto& heading = labels_.add(kHeading, new QLabel(this));
    platform::setCaption(&heading, Languages::FileOpenTitleLoadText());
    heading.setFont(platform::systemFont(platform::kSystemFontSize, true));
    auto& instructions = labels_.add(kInstructions, new QLabel(this));
    platform::setCaption(&instructions, Languages::FileOpenDescrLoadText());
    instructions.setFont(platform::systemFont(10));
    for (int64_t i : {kHeading, kInstructions}) {
        platform::place(&labels_(i), g.labels[static_cast<std::size_t>(i)]);
        labels_(i).setTextInteractionFlags(Qt::NoTextInteraction);
    }

    // The lambdas capture n by value, so each tile reports its own slot to the paint, press and
    // enter handlers.
    for (std::size_t k = 0; k < tiles_.size(); ++k) {
        const auto n = static_cast<int64_t>(k);
        auto* tile = new savedgames::SlotTile(this, [this, n](QPainter& p) { Canvas_Paint(n, p); });
        platform::place(tile, QStringLiteral("Canvas%1").arg(n), g.tiles[k]);
        platform::onEvent(tile, &savedgames::SlotTile::pressed, [this, n] { Canvas_MouseDown(n); });
        platform::onEvent(tile, &savedgames::SlotTile::entered,
                          [this, n] { Canvas_MouseEnter(n); });
        tiles_[k] = tile;
    }

    // Field i reports release, focus and player edits with its own index; the press question goes
    // into the constructor as SgField_MouseDown(i).
    fields_.bindEach([this](savedgames::SgField& field, int64_t i) {
        platform::onEvent(&field, &savedgames::SgField::released,
                          [this, i] { SgField_MouseUp(i); });
        platform::onEvent(&field, &savedgames::SgField::focused,
                          [this, i] { SgField_GotFocus(i); });
        platform::onPlayerTextEdit(&field, [this, i](const QString&) { SgField_TextChange(i); });
    });
    // Each field takes the geometry of its own index, whatever its place in the creation order;
    // tab order is set later by index, 0 to 5.
    for (int64_t i : kFieldCreationOrder) {
        auto& field = fields_.add(
            i, new savedgames::SgField(this, [this, i] { return SgField_MouseDown(i); }));
        platform::place(&field, g.fields[static_cast<std::size_t>(i)]);
        field.setText(QStringLiteral("Quendal"));
        field.setReadOnly(true);
        field.setAlignment(Qt::AlignCenter);
        field.setFont(platform::systemFont());
        QPalette colours = field.palette();
        colours.setColor(QPalette::Base, kFieldGrey);
        colours.setColor(QPalette::Text, Qt::black);
        field.setPalette(colours);
    }

    // The two segments are added at width 93 and then resized to fit. The Documents segment comes
    // second, after App Support.
    folders_ = new platform::SegmentedButton(this);
    platform::place(folders_, QStringLiteral("SegmentedButton1"), g.folders);
    folders_->addSegment(QStringLiteral("App Support"), 93);
    folders_->addSegment(QStringLiteral("Documents"), 93);
    folders_->resizeSegmentsToFit();
    platform::onEvent(folders_, &platform::SegmentedButton::pressed,
                      [this](int segment) { SegmentedButton1_Pressed(segment); });

    // Buttons, then the name fields by slot, then the folder choice.
    QWidget* previous = &buttons_(kCommand);
    setTabOrder(previous, &buttons_(kCancel));
    previous = &buttons_(kCancel);
    for (int64_t i = 0; i < 6; ++i) {
        setTabOrder(previous, &fields_(i));
        previous = &fields_(i);
    }
    for (int s = 0; s < folders_->segmentCount(); ++s) {
        setTabOrder(previous, folders_->segment(s));
        previous = folders_->segment(s);
    }
}

// The mode is settled first, so the folder choice, the scan and the highlighting all
// see the mode the command button acts by.
void SaveGamesWndw::Event_Open() {
    App& app = App::instance();
    // Marks the span of the opening and is cleared again at its end.
    WirdGeoeffnet = true;
    // Any type other than "Save" is written back as "Load", so App and mode_ agree; an empty
    // string, for example, becomes "Load".
    if (app.SaveGameWndType != "Save") app.SaveGameWndType = "Load";
    mode_ = app.SaveGameWndType == "Save" ? Mode::Save : Mode::Load;
    SegmentedButton1_Open();
    SetWndwSize();
    // Copied from App before the scan and the painting that use it.
    PrefsSelectedSlot = app.SelectedSlot;
    // The same instance can be opened again, and a successful save renames Cancel, so its caption
    // is reset on every opening.
    platform::setCaption(&SaveGameBtn(kCancel), Languages::Cancelbutton());
    // The scan comes before SetCanvasMethod, so the tiles paint what the scan found.
    SetSavedGamesMethod();
    SetCanvasMethod();
    if (mode_ == Mode::Save) {
        platform::setCaption(&SaveGameBtn(kCommand), Languages::FileSaveShortText());
        platform::setCaption(&Label1(kHeading), Languages::FileOpenTitleSaveText());
        platform::setCaption(&Label1(kInstructions), Languages::FileOpenDescrSaveText());
    } else {
        platform::setCaption(&SaveGameBtn(kCommand), Languages::FileOpenShortText());
        platform::setCaption(&Label1(kHeading), Languages::FileOpenTitleLoadText());
        platform::setCaption(&Label1(kInstructions), Languages::FileOpenDescrLoadText());
    }
    WirdGeoeffnet = false;
}

void SaveGamesWndw::Event_ScaleFactorChanged() {
    update();
    // All six tiles exist once CreateControls has run, so no entry is null here.
    for (savedgames::SlotTile* tile : tiles_) tile->update();
}

// The geometry comes from App's window size and the logical size of that size's slot picture. A
// missing picture throws an exception that names it.
void SaveGamesWndw::SetWndwSize() {
    const int64_t size = App::instance().WndwSize;
    const QPixmap picture = Pictures::get(QString::fromLatin1(savedgames::slotPictureName(size)));
    if (picture.isNull())
        throw platform::NilObjectException(std::string(savedgames::slotPictureName(size)) +
                                           " is missing");
    const savedgames::BrowserGeometry g =
        savedgames::browserGeometry(size, Pictures::logicalSize(picture));
    setFixedSize(g.window);
    for (int64_t i : {kCommand, kCancel})
        buttons_(i).setGeometry(g.buttons[static_cast<std::size_t>(i)]);
    for (int64_t i : {kHeading, kInstructions})
        labels_(i).setGeometry(g.labels[static_cast<std::size_t>(i)]);
    // The folder control is only moved, not resized, so it keeps the width its segments were
    // fitted to.
    folders_->move(g.folders.topLeft());
    for (std::size_t k = 0; k < 6; ++k) {
        tiles_[k]->setGeometry(g.tiles[k]);
        auto& field = fields_(static_cast<int64_t>(k));
        // The field font follows the size class through g.fieldFontSize.
        field.setFont(platform::systemFont(g.fieldFontSize));
        field.setGeometry(g.fields[k]);
    }
}

void SaveGamesWndw::SaveGameBtn_Action(int64_t index) {
    // In Save mode the sheet stays open and is rescanned and repainted after the save. Load mode
    // loads and then leaves. An index other than 0 or 1 does nothing.
    if (index == kCommand) {
        if (mode_ == Mode::Save) {
            // A failed save was reported by the save itself; the slots show what is on
            // disk either way.
            if (SaveGameNowMethod())
                platform::setCaption(&SaveGameBtn(kCancel), Languages::FileClose());
            SetSavedGamesMethod();
            SetCanvasMethod();
        } else {
            LoadGameNowMethod();
            leave();
        }
    } else if (index == kCancel) {
        // Clears App's save flag, so a cancelled browser leaves no save pending.
        App::instance().AboutToSaveaGame = false;
        leave();
    }
}

// The sheet is gone before anything else runs; without a game the program never
// stays: the new-game window comes back.
void SaveGamesWndw::leave() {
    close();
    App& app = App::instance();
    if (app.Year == 0) app.NeuesSpiel();
}
