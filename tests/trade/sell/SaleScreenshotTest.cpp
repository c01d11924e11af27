#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPalette>
#include <QRadioButton>

#include "SaleSheetFixture.h"

// Renders both sale sheets in every size class, light and dark, as a player would meet
// them. With QUENDAL_SCREENSHOT_DIR set the pictures are written there to be looked at.
namespace {

using namespace sell_test;

class SaleScreenshots : public SaleSheetTest, public ::testing::WithParamInterface<int64_t> {
  protected:
    void save(QWidget& sheet, const QString& name, bool dark) {
        const QPixmap shot = sheet.grab();
        EXPECT_EQ(shot.deviceIndependentSize().toSize(), sheet.size()) << name.toStdString();
        const QString dir = qEnvironmentVariable("QUENDAL_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        const QString file = QStringLiteral("%1/sell-%2-%3-%4.png")
                                 .arg(dir, name)
                                 .arg(GetParam())
                                 .arg(dark ? "dark" : "light");
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
    }
};

TEST_P(SaleScreenshots, BothSheetsRenderAtTheirSize) {
    const QPalette light = QApplication::palette();
    for (bool dark : {false, true}) {
        // A dark palette derived from a dark button and window colour.
        QApplication::setPalette(dark ? QPalette(QColor(0x3C3C3C), QColor(0x2B2B2B)) : light);
        setStock({.port = 0, .aboard = {120, 0, 45, 1000000}, .warehouse = {0, 300, 0, 0}});
        app.WndwSize = GetParam();

        VerkaufsFenster& all = openSheet<VerkaufsFenster>();
        drag(all.KaufSlider(0), 60);
        drag(all.KaufSlider(3), 1000000);
        save(all, "all", dark);
        all.SellRadio(0).click();
        save(all, "all-complete", dark);
        all.close();

        app.ToDealWith = 1;
        VerkaufEinsFenster& one = openSheet<VerkaufEinsFenster>();
        one.CheckBox1().click();
        drag(one.KaufSlider(), 250);
        save(one, "one", dark);
        one.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QApplication::setPalette(light);
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, SaleScreenshots, ::testing::Values(0, 1, 2));

}  // namespace
