/*
 * Builds the play window: a default button that plays half a year, and a group box holding four
 * centred, wrapping report labels. The labels are first given the unfilled report sentences. The
 * constructor then calls Event_Open, which runs zebulor::playWindowOpened and refills the labels
 * from App through Aktualisierung. The button passes zebulor::halfYearPress a callback that holds
 * only a guarded pointer to the window, so the callback cannot reach a window that has already
 * been destroyed.
 */
#include "antiquity/ZebulorSpielfenster.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "antiquity/HalfYear.h"
#include "antiquity/ZebulorTexts.h"
#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "texts/ZebulorBerichtsModul.h"
#include "texts/ZebulorKonstanten.h"

namespace {

// These are the top edges of the report lines inside the group box, 40 pixels apart. Entry i
// places lines_[i], so the array needs at least as many entries as lines_ has (four).
constexpr int kLineTops[] = {52, 92, 132, 172};

}  // namespace

ZebulorSpielfenster::ZebulorSpielfenster()
    : ZebulorWindow("ZebulorSpielfenster", {506, 272}, "Zebulor", nullptr) {
    button_ = button(QStringLiteral("PushButton1"), {16, 232, 475, 20},
                     ZebulorKonstanten::PunchYourServantText());
    setDefaultButton(button_);
    platform::onPress(button_, [this] { PushButton1_Action(); });

    group_ = platform::make<QGroupBox>(this, QStringLiteral("GroupBox1"), {20, 20, 465, 192});
    group_->setFont(antiquity::monaco(12));
    platform::setCaption(group_, ZebulorBerichtsModul::ReportingTitel());

    // These are the unfilled sentences, placeholders and all, shown only until Event_Open below
    // refills them. Their order (grain, citizens, land, price) matches both lines_ and
    // reportLines.
    const std::string texts[] = {ZebulorBerichtsModul::ReportingScheffelText(),
                                 ZebulorBerichtsModul::ReportingCitizensText(),
                                 ZebulorBerichtsModul::ReportingOwningLandText(),
                                 ZebulorBerichtsModul::ReportingLandPreisText()};
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto* line = new QLabel(group_);
        // The object names run from StaticText1 to StaticText4, matching the one-based index of
        // the StaticText(i) accessor.
        line->setObjectName(QStringLiteral("StaticText%1").arg(i + 1));
        platform::placeInWindow(line, {31, kLineTops[i], 444, 28});
        line->setFont(antiquity::monaco(10));
        line->setTextFormat(Qt::PlainText);
        line->setTextInteractionFlags(Qt::NoTextInteraction);
        line->setAlignment(Qt::AlignCenter);
        line->setWordWrap(true);
        line->setText(platform::displayText(texts[i]));
        lines_[i] = line;
    }
    // This runs last, once every label exists, because Aktualisierung writes into every entry of
    // lines_.
    Event_Open();
}

// instance() returns the play window that is already open, or builds a new one when none is open.
void ZebulorSpielfenster::showNew() {
    instance().showWithin();
}

void ZebulorSpielfenster::Event_Open() {
    zebulor::playWindowOpened(App::instance());
    Aktualisierung();
}

void ZebulorSpielfenster::Aktualisierung() {
    const auto texts = zebulor::reportLines(App::instance());
    // reportLines returns exactly four strings, the same count as lines_, so every index here is
    // valid.
    for (size_t i = 0; i < texts.size(); ++i) lines_[i]->setText(platform::displayText(texts[i]));
}

void ZebulorSpielfenster::PushButton1_Action() {
    // A new reign may close this window inside the press; the press then stops.
    QPointer<ZebulorSpielfenster> self(this);
    // The callback captures only the QPointer, never this. If the window is destroyed before the
    // callback runs, the pointer reads null and nothing is closed.
    zebulor::halfYearPress(App::instance(), [self] {
        if (self) self->close();
    });
}
