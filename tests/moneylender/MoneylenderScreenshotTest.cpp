/*
 * For each size class, fills the typed-loan sheet and the all-slider sheet with sample amounts and
 * grabs each state under a light and a dark palette. Each grab must match the widget's size. Files
 * are written only when the directory variable is set.
 */
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include "MoneylenderFixture.h"

// Renders both moneylender sheets in every size class, light and dark, as a player
// meets them. With QUENDAL_SCREENSHOT_DIR set the pictures are written there to be
// looked at, in the language QUENDAL_LANG names.
namespace {

using namespace moneylender_test;

class MoneylenderScreenshots : public MoneylenderTest,
                               public ::testing::WithParamInterface<int64_t> {
  protected:
    // deviceIndependentSize divides out the device pixel ratio, so a high-density grab still
    // compares with the logical widget size. Without the directory variable, only that size check
    // runs.
    void save(QWidget& sheet, const QString& name, bool dark) {
        const QPixmap shot = sheet.grab();
        EXPECT_EQ(shot.deviceIndependentSize().toSize(), sheet.size()) << name.toStdString();
        const QString dir = qEnvironmentVariable("QUENDAL_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        // For example, dir/moneylender-typed-1-dark.png is the typed sheet in class 1 under the
        // dark palette.
        const QString file = QStringLiteral("%1/moneylender-%2-%3-%4.png")
                                 .arg(dir, name)
                                 .arg(GetParam())
                                 .arg(dark ? "dark" : "light");
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
    }
};

TEST_P(MoneylenderScreenshots, BothSheetsRenderAtTheirSize) {
    texts::setActiveLanguage({});  // QUENDAL_LANG picks the language to look at
    const QPalette light = QApplication::palette();
    for (bool dark : {false, true}) {
        // The dark palette is built from two colours, and the light one is the application palette
        // saved beforehand.
        QApplication::setPalette(dark ? QPalette(QColor(0x3C3C3C), QColor(0x2B2B2B)) : light);
        app.WndwSize = GetParam();

        auto& typed = open<ElderMorrekFenster1Slider>(123456, 654321);
        // 246912 is twice the cash of 123456, the borrowing limit for that cash.
        QTest::keyClicks(&typed.EditField1(), "246912");
        save(typed, "typed", dark);
        typed.ElderMorrekRadio(1).click();
        drag(typed.ElderMorrekSlider(1), 4321);
        save(typed, "typed-repay", dark);
        typed.close();

        auto& sliders = open<ElderMorrekFenster2Slider>(123456, 654321);
        drag(sliders.ElderMorrekSlider(0), 200000);
        save(sliders, "sliders", dark);
        sliders.close();

        // With no cash, the sheet shows its state when nothing can be borrowed.
        auto& broke = open<ElderMorrekFenster2Slider>(0, 654321);
        save(broke, "sliders-nocash", dark);
        broke.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The palette and language are reset so that later tests see the defaults; their text checks
    // expect English.
    QApplication::setPalette(light);
    texts::setActiveLanguage("english");
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, MoneylenderScreenshots, ::testing::Values(0, 1, 2));

}  // namespace
