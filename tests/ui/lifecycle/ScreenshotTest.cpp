/*
 * Renders the splash, new-game, end and about windows for size classes 0 to 2, once light and once
 * dark. Each pass fills the app with sample values, opens each window with its opening steps,
 * grabs it and closes it before the next. save checks that the grab's device-independent size
 * matches the window. Only when QUENDAL_SCREENSHOT_DIR is set are the pictures written as PNG
 * files there.
 */
#include <QDir>
#include <QPalette>

#include "LifecycleTestSupport.h"
#include "ui/lifecycle/AboutWindow.h"
#include "ui/lifecycle/Endwindow640.h"
#include "ui/lifecycle/NeuesSpielFenster640.h"
#include "ui/lifecycle/StartFenster.h"

// Renders the four windows in every size class, light and dark. With
// QUENDAL_SCREENSHOT_DIR set the pictures are written there to be looked at.
namespace {

using lifecycle_test::LifecycleTest;

// Fixed dark colours for window, text, base and buttons. They are applied app-wide while the
// fixture's dark flag is set, so the palette matches the dark-appearance answer.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2B2B2B));
    p.setColor(QPalette::WindowText, QColor(0xE8E8E8));
    p.setColor(QPalette::Base, QColor(0x1E1E1E));
    p.setColor(QPalette::Text, QColor(0xE8E8E8));
    p.setColor(QPalette::Button, QColor(0x3C3C3C));
    p.setColor(QPalette::ButtonText, QColor(0xE8E8E8));
    return p;
}

class Screenshots : public LifecycleTest, public ::testing::WithParamInterface<int64_t> {
  protected:
    // Files are named name-size-theme, for example "newgame-1-dark.png", and mkpath creates the
    // folder if needed.
    void save(QWidget& window, const QString& name) {
        const QPixmap shot = window.grab();
        EXPECT_EQ(shot.deviceIndependentSize().toSize(), window.size()) << name.toStdString();
        const QString dir = qEnvironmentVariable("QUENDAL_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                 .arg(dir, name)
                                 .arg(GetParam())
                                 .arg(dark ? "dark" : "light");
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
    }
};

TEST_P(Screenshots, EveryWindowRendersAtItsSize) {
    // The starting palette is kept so it can be restored after both passes; otherwise later tests
    // would inherit the dark one.
    const QPalette light = QApplication::palette();
    for (bool isDark : {false, true}) {
        dark = isDark;
        QApplication::setPalette(isDark ? darkPalette() : light);
        app.WndwSize = GetParam();
        // A long name and large numbers make the windows show filled-in values at their widest.
        app.NameDerFirma = "Jardine & Partners";
        app.Zahlen(0) = 1234567;
        app.Zahlen(1) = 5;
        app.ShipsHold = 160;
        app.PlayedYears = 3;
        app.PlayedMonth = 27;
        app.Millionaire = true;

        StartFenster& splash = StartFenster::instance();
        splash.Event_Open();
        splash.show();
        save(splash, "splash");
        // Each window is closed before the next is opened.
        splash.done(0);

        NeuesSpielFenster640& dialog = NeuesSpielFenster640::instance();
        app.PathtosavedGames = "/home/q/Saved";
        dialog.Event_Open();
        dialog.show();
        save(dialog, "newgame");
        dialog.done(0);

        Endwindow640& end = Endwindow640::instance();
        end.Event_Open();
        end.show();
        save(end, "end");
        end.done(0);

        AboutWindow::showShared();
        save(*AboutWindow::find(), "about");
        AboutWindow::find()->close();
        // Runs any deletions posted by closing the about window before the next pass shows it
        // again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QApplication::setPalette(light);
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, Screenshots, ::testing::Values(0, 1, 2));

}  // namespace
