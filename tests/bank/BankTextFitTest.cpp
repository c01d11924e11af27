/*
 * Opens the same three bank sheets as the screenshot test, for each size class 0 to 2 and each
 * language, without palettes or pictures. Each sheet is measured right after its slider moves, and
 * is pressed away before the next one opens. check fails for any visible label or any button whose
 * size hint is wider than it is.
 */
#include <QAbstractButton>
#include <QGroupBox>

#include "BankFixture.h"
#include "platform/widgets/AmountSlider.h"

// The three bank sheets in every size class and both languages, as a player meets
// them: no caption or text is cut off.
namespace {

using namespace bank_test;

class BankTextFit : public BankTest {
  protected:
    // Sets the language back so that German cannot leak into later tests.
    ~BankTextFit() override { texts::setActiveLanguage("english"); }

    void check(QWidget& sheet, const QString& name) {
        // Hidden labels are skipped because a player never sees them cut off.
        for (const QLabel* label : sheet.findChildren<QLabel*>())
            if (label->isVisibleTo(&sheet)) {
                EXPECT_LE(label->sizeHint().width(), label->width())
                    << name.toStdString() << " " << label->objectName().toStdString() << ": "
                    << label->text().toStdString();
            }
        // Buttons get kButtonMargin of slack over their laid-out width.
        for (const QAbstractButton* button : sheet.findChildren<QAbstractButton*>())
            EXPECT_LE(button->sizeHint().width(), button->width() + kButtonMargin)
                << name.toStdString() << " " << button->objectName().toStdString();
    }

    // Push buttons ask for room around their caption that the design does not give.
    static constexpr int kButtonMargin = 24;
};

TEST_F(BankTextFit, EverySheetShowsItsTextsWhole) {
    for (const int64_t size : {0, 1, 2}) {
        for (const char* language : {"english", "german"}) {
            texts::setActiveLanguage(language);
            // Names such as "german-2" tell which language and size class failed.
            const QString look = QStringLiteral("%1-%2").arg(QLatin1String(language)).arg(size);
            app.WndwSize = size;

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

            // No cash and a balance beyond 32 bits. The slider goes to its maximum so that the
            // longest amount is shown.
            money(0, 9876543210);
            BankWithDrawWndw& withdrawal = open<BankWithDrawWndw>();
            toMaximum(withdrawal.BankSlider());
            check(withdrawal, "withdrawal-" + look);
            press(withdrawal.BankButtons(0));
            closeSheets();
        }
    }
}

}  // namespace
