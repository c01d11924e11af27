/*
 * Shows the annual report in pages. The constructor builds the title and four line labels, and
 * then Event_Open sets the page counter to 1 and fills the lines from annualReportPage for page 1.
 * Each button press raises the counter: at 2 it shows page 2, and at 3 it closes the window.
 */
#include "antiquity/Jahresberichtsfenster.h"

#include <QLabel>
#include <QPushButton>

#include "antiquity/ZebulorSpielfenster.h"
#include "antiquity/ZebulorTexts.h"
#include "engine/App.h"
#include "platform/core/Saturating.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/PlayerEvents.h"
#include "texts/Jahresberichtsmodul.h"
#include "texts/ZebulorBerichtsModul.h"
#include "texts/ZebulorKonstanten.h"

namespace {

// Tops of the four line labels, 60 pixels apart, each label 48 high.
constexpr int kLineTops[] = {46, 106, 166, 226};

}  // namespace

Jahresberichtsfenster::Jahresberichtsfenster()
    : ZebulorWindow("Jahresberichtsfenster", {600, 328}, "O Nefrak!", ZebulorSpielfenster::find()) {
    const QFont font = antiquity::monaco(12);
    // Labels get the names StaticText1 to StaticText4 for indexes 0 to 3 and are kept in lines_
    // for showPage.
    const auto line = [&](int i, const std::string& text) {
        lines_[static_cast<size_t>(i)] = label(QStringLiteral("StaticText%1").arg(i + 1),
                                               {20, kLineTops[i], 560, 48}, font, text);
    };
    line(0, Jahresberichtsmodul::BerichtsTitelText1() + zebulor::kCR +
                Jahresberichtsmodul::BerichtsTitelText2());
    button_ = button(QStringLiteral("PushButton1"), {20, 288, 560, 20},
                     ZebulorKonstanten::PunchYourServantText());
    setDefaultButton(button_);
    platform::onPress(button_, [this] { PushButton1_Action(); });
    line(1, "");
    line(2, "");
    line(3, ZebulorBerichtsModul::ReportingScheffelText());
    // Passed as a single line, so fitOneLine shrinks its font to fit 560 by 20.
    title_ = label(QStringLiteral("StaticTextTitle"), {20, 14, 560, 20}, font, "O Nefrak!", false);
    // Runs last, because showPage writes into the labels built above.
    Event_Open();
}

void Jahresberichtsfenster::Event_Open() {
    Meldungsrunde = 1;
    showPage(1);
}

void Jahresberichtsfenster::showPage(int64_t page) {
    const auto texts = zebulor::annualReportPage(App::instance(), page);
    // Only as many lines as the page returns are replaced; any others keep their text.
    for (size_t i = 0; i < texts.size(); ++i) lines_[i]->setText(platform::displayText(texts[i]));
}

void Jahresberichtsfenster::PushButton1_Action() {
    Meldungsrunde = sat::add(Meldungsrunde, 1);
    if (Meldungsrunde == 2) showPage(2);
    if (Meldungsrunde == 3) close();
}
