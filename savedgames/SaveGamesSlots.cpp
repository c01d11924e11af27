// The browser's slots: the folder choice, the scan of the six slot files, the
// selection and its highlighting, the name fields, the tiles' painting, and the
// hand-over of a slot to the game's save and load.

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "engine/App.h"
#include "files/ProgramFolders.h"
#include "platform/core/Environment.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Geometry.h"
#include "savedgames/BrowserLayout.h"
#include "savedgames/SaveGamesWndw.h"
#include "savedgames/SlotRules.h"
#include "shell/Pictures.h"

namespace fs = std::filesystem;

namespace {

const QColor kLightGrey(0xCC, 0xCC, 0xCC);
const QColor kDarkGrey(0x66, 0x66, 0x66);
const QColor kDarkBand(0x33, 0x33, 0x30);

// The highlight is read from the application's active palette, so it follows appearance changes.
QColor highlightColour() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

QColor inkColour() {
    return platform::isDarkAppearance() ? Qt::white : Qt::black;
}

// The picture of a tile: by size class, state and appearance; none outside 0 to 2.
QString tilePicture(int64_t wndwSize, bool empty, bool selected) {
    if (wndwSize < 0 || wndwSize > 2) return {};
    const char* width[] = {"144", "234", "325"};
    // An empty slot takes the "h" form whether it is selected or not.
    const char* form = empty ? "h" : (selected ? "m" : "");
    return QStringLiteral("SavedGmsBg%1%2%3")
        .arg(QLatin1String(width[wndwSize]), QLatin1String(form),
             QLatin1String(platform::isDarkAppearance() ? "Dark" : "Bright"));
}

struct TextStyle {
    int fontSize;  // 0: the painter's own
    int baseline;
};

// The description starts this far in from the tile's left edge and ends this far before
// its right edge, clear of the inner frame line.
constexpr int kTextLeft = 20;
constexpr int kTextRightGap = 8;

// Any class outside 0 to 2 gets font size 0 and baseline 0, which makes tileText use the default
// system font.
TextStyle textStyle(int64_t wndwSize) {
    switch (wndwSize) {
        case 0:
            return {12, 20};
        case 1:
            return {18, 30};
        case 2:
            return {24, 40};
        default:
            return {0, 0};
    }
}

}  // namespace

// ---- The folder choice ----

void SaveGamesWndw::SegmentedButton1_Open() {
    // Each opening starts on folder 0 with the choice hidden. Only in Load mode does it appear,
    // and then only when folder 1 can be read.
    PrefsPathtoSavedGmsVar = 0;
    folders_->hide();
    folders_->setEnabled(false);
    folders_->setSelectedSegment(0);
    if (mode_ != Mode::Load) return;
    const bool there = savedgames::isReadableFolder(savedgames::slotFolder(1));
    folders_->setVisible(there);
    folders_->setEnabled(there);
}

void SaveGamesWndw::SegmentedButton1_Pressed(int64_t segment) {
    PrefsPathtoSavedGmsVar = segment;
    // While WirdGeoeffnet is set the selected slot is kept; otherwise a change of folder selects
    // slot 0.
    if (!WirdGeoeffnet) PrefsSelectedSlot = 0;
    SetSavedGamesMethod();
    SetCanvasMethod();
}

// ---- The scan ----

void SaveGamesWndw::SetSavedGamesMethod() {
    App& app = App::instance();
    const bool loading = mode_ == Mode::Load;
    // All six slots are cleared first, so a slot whose file has gone shows as empty. In Load mode
    // every tile is disabled until its file is found.
    CountGames = 0;
    for (int64_t k = 0; k < savedgames::kSlotCount; ++k) {
        setFieldText(k, {});
        PrefsNameDerFirma(k).clear();
        PrefsNeuerOrt(k) = 0;
        PrefsMonth(k) = 0;
        PrefsYear(k) = 0;
        loadable_[static_cast<std::size_t>(k)] = false;
        if (loading) Canvas(k).setEnabled(false);
    }
    const fs::path folder = savedgames::slotFolder(PrefsPathtoSavedGmsVar);
    app.app_f = folder;
    // With no folder the scan stops here, leaving all six slots cleared and CountGames at 0.
    if (folder.empty()) return;
    const bool readableFolder = savedgames::isReadableFolder(folder);
    for (int64_t k = 0; k < savedgames::kSlotCount; ++k) {
        app.fname = files::slotFileName(k);
        const savedgames::SlotFile file = savedgames::readSlotFile(folder / app.fname);
        // Only a file that is present changes its tile's enabled state; a missing file leaves the
        // tile as the first loop left it.
        if (file.present) Canvas(k).setEnabled(file.readable);
        loadable_[static_cast<std::size_t>(k)] = file.readable;
        // A slot counts only when both the folder and its file are readable. A readable file
        // without a header still counts but keeps the cleared name, date and place.
        if (!readableFolder || !file.readable) continue;
        ++CountGames;
        if (!file.header) continue;
        const savedgames::SlotHeader& h = *file.header;
        PrefsYear(k) = h.Year;
        PrefsMonth(k) = h.Month;
        PrefsNameDerFirma(k) = h.NameDerFirma;
        setFieldText(k, h.NameDerFirma);
        PrefsNeuerOrt(k) = h.NeuerOrt;
        PrefsShipStatus(k) = h.ShipStatus;
    }
    // Bumping the generation changes repaintTilesIfChanged's key, so the tiles repaint after every
    // scan even when the selection stays the same.
    ++scanGeneration_;
    showMonthMessages();
    SetCanvasMethod();
    // Load acts on the selected slot: only a slot whose file can be read can load.
    if (loading)
        SaveGameBtn(0).setEnabled(loadable_.at(static_cast<std::size_t>(PrefsSelectedSlot)));
}

// A month without a name (a damaged date line) is reported here, once per slot while
// the sheet is open, never by the painting.
void SaveGamesWndw::showMonthMessages() {
    // monthMessage gets all six months, not only the damaged one.
    std::vector<int64_t> months(PrefsMonth.begin(), PrefsMonth.end());
    for (int64_t k = 0; k < savedgames::kSlotCount; ++k) {
        auto& reported = monthReported_[static_cast<std::size_t>(k)];
        if (reported || PrefsNameDerFirma(k).empty() || savedgames::monthHasName(PrefsMonth(k)))
            continue;
        reported = true;
        App::instance().shell().showMessage(savedgames::monthMessage(months, k));
    }
}

// ---- Selection ----

void SaveGamesWndw::select(int64_t slot) {
    // Every selection rescans the folder before repainting, so a file that changed meanwhile shows
    // at once.
    if (!WirdGeoeffnet) PrefsSelectedSlot = slot;
    SetSavedGamesMethod();
    SetCanvasMethod();
}

void SaveGamesWndw::Canvas_MouseDown(int64_t slot) {
    select(slot);
}

void SaveGamesWndw::Canvas_GotFocus(int64_t slot) {
    select(slot);
}

void SaveGamesWndw::Canvas_MouseEnter(int64_t slot) {
    // Thisis names the slot that SetGameStateFeldMethod describes; tileText and Canvas_Paint set
    // it as well before they use it.
    Thisis = slot;
}

void SaveGamesWndw::Canvas_ScaleFactorChanged(int64_t slot) {
    Canvas(slot).update();
}

// Returns true only for a field other than the selected slot's; the mouse-up then selects that
// field's slot.
bool SaveGamesWndw::SgField_MouseDown(int64_t index) const {
    return index != PrefsSelectedSlot;
}

void SaveGamesWndw::SgField_MouseUp(int64_t index) {
    if (index != PrefsSelectedSlot) select(index);
}

void SaveGamesWndw::SgField_GotFocus(int64_t index) {
    select(index);
}

// In Load mode every name field is read-only. The selected slot's field is always enabled, and its
// background takes the highlight while the others get grey.
void SaveGamesWndw::SetCanvasMethod() {
    for (int64_t i = 0; i < savedgames::kSlotCount; ++i)
        if (mode_ == Mode::Load) SgField(i).setReadOnly(true);
    SgField(PrefsSelectedSlot).setEnabled(true);
    repaintTilesIfChanged();
    const QColor grey = platform::isDarkAppearance() ? kDarkGrey : kLightGrey;
    for (int64_t j = 0; j < savedgames::kSlotCount; ++j) {
        QPalette colours = SgField(j).palette();
        colours.setColor(QPalette::Base, j == PrefsSelectedSlot ? highlightColour() : grey);
        colours.setColor(QPalette::Text, inkColour());
        SgField(j).setPalette(colours);
    }
}

// The tiles are asked to repaint only when what they show may have changed, so a
// repaint never leads to another.
void SaveGamesWndw::repaintTilesIfChanged() {
    // The key covers everything a tile's painting depends on apart from the slot data, which
    // scanGeneration_ stands for.
    const QString state = QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(PrefsSelectedSlot)
                              .arg(static_cast<int>(mode_))
                              .arg(platform::isDarkAppearance())
                              .arg(highlightColour().name())
                              .arg(scanGeneration_);
    if (state == shownState_) return;
    shownState_ = state;
    for (savedgames::SlotTile* tile : tiles_) tile->update();
}

void SaveGamesWndw::changeEvent(QEvent* event) {
    platform::Sheet::changeEvent(event);
    const QEvent::Type type = event->type();
    // The handler runs as a handler scope, so re-colouring the fields follows any change of
    // palette, style or theme.
    if (type == QEvent::PaletteChange || type == QEvent::StyleChange || type == QEvent::ThemeChange)
        platform::guarded([this] { SetCanvasMethod(); });
}

// ---- Name fields ----

void SaveGamesWndw::setFieldText(int64_t index, const std::string& text) {
    SgField(index).setText(QString::fromStdString(text));
    // Text set by the program goes through the same cleaning as typed text.
    SgField_TextChange(index);
}

void SaveGamesWndw::SgField_TextChange(int64_t index) {
    // Writing the cleaned text back must not start the handler over.
    if (inTextChange_) return;
    inTextChange_ = true;
    // Done clears the flag on every way out of the handler, so the next change is handled again.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inTextChange_};
    App& app = App::instance();
    auto& field = SgField(index);
    // The text goes through App's shared Fix_Remove_chr13_Str field, which RemoveChr13Method
    // rewrites in place.
    app.Fix_Remove_chr13_Str = field.text().toStdString();
    app.RemoveChr13Method();
    const QString cleaned = QString::fromStdString(app.Fix_Remove_chr13_Str);
    if (cleaned != field.text()) field.setText(cleaned);
    field.setCursorPosition(static_cast<int>(field.text().size()));
    // The slot's name is taken from the field after cleaning, so it never differs from what the
    // field shows.
    PrefsNameDerFirma(index) = field.text().toStdString();
}

// ---- Description and painting ----

void SaveGamesWndw::SetGameStateFeldMethod() {
    const int64_t k = Thisis;
    if (PrefsNameDerFirma(k).empty()) {
        GameStateText.clear();
        return;
    }
    // A zero month or year is replaced and written back into the slot's Prefs values. For example,
    // month 0 and year 0 are described as month 1 of 1859.
    if (PrefsMonth(k) == 0) PrefsMonth(k) = 1;
    if (PrefsYear(k) == 0) PrefsYear(k) = 1859;
    savedgames::SlotHeader slot;
    slot.NameDerFirma = PrefsNameDerFirma(k);
    slot.NeuerOrt = PrefsNeuerOrt(k);
    slot.Month = PrefsMonth(k);
    slot.Year = PrefsYear(k);
    slot.ShipStatus = PrefsShipStatus(k);
    GameStateText = savedgames::slotDescription(slot);
}

savedgames::TileText SaveGamesWndw::tileText(int64_t slot) {
    Thisis = slot;
    SetGameStateFeldMethod();
    const TextStyle style = textStyle(App::instance().WndwSize);
    savedgames::TileText text;
    text.left = kTextLeft;
    text.baseline = style.baseline;
    // Example: a 154-point-wide tile leaves 154 - 20 - 8 = 126 points for the text.
    text.width = Canvas(slot).width() - kTextLeft - kTextRightGap;
    const QString whole = platform::displayText(GameStateText);
    const QFont design =
        style.fontSize > 0 ? platform::systemFont(style.fontSize) : platform::systemFont();
    // The tile cannot grow: a long firm name or a German caption gets a smaller font.
    text.font = platform::fittingFont(design, whole, text.width);
    const QFontMetrics metrics(text.font);
    // An empty description gives no lines, and the tile shows only its picture and frame.
    if (!GameStateText.empty())
        for (const QString& line : whole.split(QLatin1Char('\n')))
            text.lines << metrics.elidedText(line, Qt::ElideRight, text.width);
    return text;
}

void SaveGamesWndw::Canvas_Paint(int64_t slot, QPainter& g) {
    Thisis = slot;
    savedgames::SlotTile& tile = Canvas(slot);
    const QColor band = PrefsSelectedSlot == slot      ? highlightColour()
                        : platform::isDarkAppearance() ? kDarkBand
                                                       : kLightGrey;
    const bool empty = PrefsNameDerFirma(slot).empty();
    const int64_t size = App::instance().WndwSize;
    const QString name = tilePicture(size, empty, PrefsSelectedSlot == slot);
    // The picture is drawn 5 points in from each edge, which matches the 10 points the tile adds
    // to it.
    if (!name.isEmpty()) g.drawPixmap(QPoint(5, 5), Pictures::get(name));
    const QRect whole(0, 0, tile.width(), tile.height());
    // The band is a 3-point ring inside the 1-point outer line.
    platform::fillRing(g, whole.adjusted(1, 1, -1, -1), 3, band);

    const savedgames::TileText text = tileText(slot);
    g.setFont(text.font);
    g.setPen(inkColour());
    int baseline = text.baseline;
    for (const QString& line : text.lines) {
        g.drawText(QPoint(text.left, baseline), line);
        baseline += g.fontMetrics().lineSpacing();
    }
    tile.setToolTip(platform::displayText(GameStateText));

    // Both frame lines are drawn last, over the picture and the band.
    platform::fillRing(g, whole, 1, inkColour());
    platform::fillRing(g, whole.adjusted(4, 4, -4, -4), 1, inkColour());
}

// ---- Saving and loading ----

bool SaveGamesWndw::SaveGameNowMethod() {
    App& app = App::instance();
    // When the game has no firm name, the slot is saved under "Quendal".
    if (app.NameDerFirma.empty()) PrefsNameDerFirma(PrefsSelectedSlot) = "Quendal";
    const bool saved = savedgames::saveIntoSlot(app, PrefsSelectedSlot, PrefsPathtoSavedGmsVar);
    // The folder is rescanned after saving, so the tile and field show the file just written.
    SetSavedGamesMethod();
    SetCanvasMethod();
    return saved;
}

void SaveGamesWndw::LoadGameNowMethod() {
    savedgames::loadFromSlot(App::instance(), PrefsSelectedSlot, PrefsPathtoSavedGmsVar);
}
