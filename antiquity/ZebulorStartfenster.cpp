/*
 * Builds the start window of a reign and handles its buttons by index. The window holds three
 * title labels and the nefrak32 picture, an advice check box, and Cancel (0) and OK (1) in a
 * control array. OK first closes every window of a reign that is still open, then resets the town
 * through zebulor::startReign, and then opens either the advice window modally or a new play
 * window, as the check box says. Cancel only closes this window, and any other index does nothing.
 */
#include "antiquity/ZebulorStartfenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "antiquity/Jahresberichtsfenster.h"
#include "antiquity/ZebDialogfenster.h"
#include "antiquity/ZebMsgfenster.h"
#include "antiquity/ZebulorAdviseWindow.h"
#include "antiquity/ZebulorDialogFenster.h"
#include "antiquity/ZebulorSpielfenster.h"
#include "antiquity/ZebulorState.h"
#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "shell/Pictures.h"
#include "texts/Languages.h"
#include "texts/ZebulorKonstanten.h"

namespace {

// This closes the open window of type W, if there is one. It uses find() rather than instance(),
// so no window is created just to be closed.
template <typename W>
void closeOpen() {
    if (W* window = W::find()) window->close();
}

// A new reign replaces one still being played: its play window closes with everything
// shown on it, and no end window follows.
void closeTheOldReign() {
    closeOpen<ZebMsgfenster>();
    closeOpen<Jahresberichtsfenster>();
    closeOpen<ZebulorDialogFenster>();
    closeOpen<ZebDialogfenster>();
    closeOpen<ZebulorAdviseWindow>();
    closeOpen<ZebulorSpielfenster>();
}

}  // namespace

ZebulorStartfenster::ZebulorStartfenster()
    : ZebulorWindow("ZebulorStartfenster", {574, 232}, "Zebulor", nullptr) {
    titles_.add(0, label({}, {75, 21, 479, 55}, antiquity::monaco(36), "  Zebulor", false));
    QFont underlined = antiquity::monaco(23);
    underlined.setUnderline(true);
    titles_.add(
        1, label({}, {25, 88, 529, 28}, underlined, ZebulorKonstanten::ZebulorTitelText(), false));
    well_ = platform::make<QLabel>(this, QStringLiteral("ImageWell1"), {20, 20, 54, 46});
    well_->setAlignment(Qt::AlignCenter);
    well_->setPixmap(Pictures::nefrak32());
    titles_.add(
        2, label({}, {20, 115, 534, 25}, antiquity::monaco(9), ZebulorKonstanten::ctext(), false));
    // This runs once all three titles exist, and it gives each of them the same top-centred
    // alignment.
    for (int64_t i : titles_.indices()) titles_(i).setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    advice_ = platform::make<QCheckBox>(this, QStringLiteral("CheckBox1"), {20, 152, 541, 28});
    advice_->setFont(platform::systemFont());
    platform::setCaption(advice_, ZebulorKonstanten::AdviseText());

    // Each button's click reaches ZebulorStart_Action with that button's index: 0 for Cancel and 1
    // for OK.
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { ZebulorStart_Action(i); });
    // Cancel is registered as the sheet's cancel button, so Escape presses it. OK becomes the
    // default button.
    setCancelButton(&buttons_.add(0, button({}, {369, 192, 98, 20}, Languages::Cancelbutton())));
    setDefaultButton(&buttons_.add(1, button({}, {485, 192, 69, 20}, "OK")));
}

void ZebulorStartfenster::ZebulorStart_Action(int64_t index) {
    if (index == 0) {
        close();
        return;
    }
    // Any index other than 0 and 1 changes nothing.
    if (index != 1) return;
    // The old reign's windows close first. startReign then increases the reign counter, so any
    // step of the old reign still waiting on a modal window sees ReignMark::changed() and stops.
    closeTheOldReign();
    zebulor::startReign(App::instance());
    // The choice is read before the window closes, and the next window opens only after that
    // close.
    const bool advised = advice_->isChecked();
    close();
    if (advised) {
        ZebulorAdviseWindow::instance().showModal();
    } else {
        ZebulorSpielfenster::showNew();
    }
}
