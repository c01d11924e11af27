/*
 * Shares BankTest's money, open, drag, press and closeSheets helpers with the text-fit test, and
 * adds a grab of each sheet. The test walks size class, language and palette in nested loops. For
 * each look it opens the combined, deposit and withdrawal sheets in turn with money already set,
 * moves the slider, measures the texts and presses the first button before the next sheet opens.
 * The palette in force at the start is kept and restored.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QPalette>
#include <QStyle>

#include "BankFixture.h"
#include "platform/widgets/AmountSlider.h"

// Renders the three bank sheets in every size class, both languages, light and dark,
// as a player meets them, and checks that no caption or text is cut off. With
// QUENDAL_SCREENSHOT_DIR set the pictures are written there to be looked at.
namespace {

using namespace bank_test;

class BankScreenshots : public BankTest {
  protected:
    // Sets the language back so that a failed run cannot leave German active for later tests.
    ~BankScreenshots() override { texts::setActiveLanguage("english"); }

    void check(QWidget& sheet, const QString& name) {
        // Only labels the sheet would show are measured. A size hint wider than the laid-out width
        // means the text is drawn cut off. The message names the sheet, the object and the text.
        for (const QLabel* label : sheet.findChildren<QLabel*>())
            if (label->isVisibleTo(&sheet))
                EXPECT_LE(label->sizeHint().width(), label->width())
                    << name.toStdString() << " " << label->objectName().toStdString() << ": "
                    << label->text().toStdString();
        // Buttons are measured whether visible or not, with kButtonMargin of slack. A button 80
        // wide passes with a hint of up to 104.
        for (const QAbstractButton* button : sheet.findChildren<QAbstractButton*>())
            EXPECT_LE(button->sizeHint().width(), button->width() + kButtonMargin)
                << name.toStdString() << " " << button->objectName().toStdString();
        const QPixmap shot = sheet.grab();
        // The grab must cover exactly the sheet, whatever the device pixel ratio.
        EXPECT_EQ(shot.deviceIndependentSize().toSize(), sheet.size()) << name.toStdString();
        const QString dir = qEnvironmentVariable("QUENDAL_SCREENSHOT_DIR");
        // Without the variable nothing is written. mkpath creates the folder when it is missing.
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        // The size class fills %3, giving for example dir/bank-withdrawal-german-dark-2.png.
        const QString file = QStringLiteral("%1/bank-%2-%3.png").arg(dir, name).arg(app.WndwSize);
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
    }

    // Push buttons ask for room around their caption that the design does not give.
    static constexpr int kButtonMargin = 24;
};

TEST_F(BankScreenshots, EverySheetShowsItsTextsWhole) {
    const QPalette light = QApplication::palette();
    for (const int64_t size : {0, 1, 2}) {
        for (const char* language : {"english", "german"}) {
            texts::setActiveLanguage(language);
            for (const bool dark : {false, true}) {
                // The dark look is a palette built from a button colour and a window colour. The
                // light look is the palette saved before the loops.
                QApplication::setPalette(dark ? QPalette(QColor(0x3C3C3C), QColor(0x2B2B2B))
                                              : light);
                const QString look =
                    QStringLiteral("%1-%2").arg(QLatin1String(language), dark ? "dark" : "light");
                app.WndwSize = size;

                // The amounts go past 32 bits, so the longest digit strings must fit in the sheet.
                money(1234567, 4294967301);
                BankBesuchen& combined = open<BankBesuchen>();
                drag(combined.BankSlider(0), 500000);
                check(combined, "combined-" + look);
                press(combined.BankButtons(0));

                money(50000, 0);
                BankDepositWndw& deposit = open<BankDepositWndw>();
                drag(deposit.BankSlider(), 12345);
                check(deposit, "deposit-" + look);
                press(deposit.BankButtons(0));

                money(0, 9876543210);
                BankWithDrawWndw& withdrawal = open<BankWithDrawWndw>();
                toMaximum(withdrawal.BankSlider());
                check(withdrawal, "withdrawal-" + look);
                press(withdrawal.BankButtons(0));
                // Clears anything still open before the next language or palette.
                closeSheets();
            }
        }
    }
    // Restores the starting palette for the tests that follow.
    QApplication::setPalette(light);
}

}  // namespace
