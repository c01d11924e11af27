// Takes one picture of one window of a running game, as the desktop shows it (with the
// window manager's frames), and ends. scripts/screenshots.sh runs it once per window,
// size class, appearance and language.
//
//   quendal_screenshots --list
//   quendal_screenshots --window KaufFenster --size 1 --look dark --out shot.png
//                       [--font-size 11] [--settle 1200]
//
// --size screen: the size class of the screen the picture is taken on.

#include <unistd.h>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Shots.h"
#include "engine/App.h"
#include "platform/core/Environment.h"
#include "platform/core/Random.h"
#include "platform/widgets/Application.h"

namespace {

// Long enough for the window manager to frame and place every window.
constexpr int kSettleMs = 1200;

QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2B2B2B));
    p.setColor(QPalette::WindowText, QColor(0xE8E8E8));
    p.setColor(QPalette::Base, QColor(0x1E1E1E));
    p.setColor(QPalette::AlternateBase, QColor(0x262626));
    p.setColor(QPalette::Text, QColor(0xE8E8E8));
    p.setColor(QPalette::Button, QColor(0x3C3C3C));
    p.setColor(QPalette::ButtonText, QColor(0xE8E8E8));
    p.setColor(QPalette::Highlight, QColor(0x2F65CA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x3C3C3C));
    p.setColor(QPalette::ToolTipText, QColor(0xE8E8E8));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x808080));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x808080));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x808080));
    return p;
}

// A screen of each size class (width, available height).
platform::ScreenSize screenFor(int sizeClass) {
    switch (sizeClass) {
        case 0:
            return {1024, 740};
        case 1:
            return {1280, 770};
        default:
            return {1920, 1160};
    }
}

// Every visible window but menus and tooltips, frames included.
QRect shownArea() {
    QRect area;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
        area |= window->frameGeometry();
    }
    return area;
}

[[noreturn]] void takeAndEnd(const QString& file) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = shownArea() & screen->geometry();
    const bool saved =
        screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file);
    if (!saved) std::fprintf(stderr, "screenshots: could not write %s\n", qPrintable(file));
    std::fflush(nullptr);
    // Modal loops may be running: end at once.
    _exit(saved ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    QCommandLineParser options;
    options.addOption({"list", "Print the names of the windows."});
    options.addOption({"window", "The window to picture.", "name"});
    options.addOption(
        {"size", "Size class 0, 1 or 2, or screen (the screen's own).", "class", "2"});
    options.addOption({"look", "light or dark.", "look", "light"});
    options.addOption({"font-size", "The desktop's font size in points.", "points"});
    options.addOption({"out", "The PNG file to write.", "file"});
    options.addOption(
        {"settle", "Milliseconds to wait before the picture.", "ms", QString::number(kSettleMs)});
    options.process(application);

    if (options.isSet("list")) {
        for (const Shot& shot : shots()) std::printf("%s\n", shot.name);
        return 0;
    }
    const Shot* wanted = nullptr;
    for (const Shot& shot : shots())
        if (options.value("window") == QLatin1String(shot.name)) wanted = &shot;
    if (!wanted || !options.isSet("out")) {
        std::fprintf(stderr, "screenshots: --window (see --list) and --out are needed\n");
        return 2;
    }

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const bool dark = options.value("look") == QLatin1String("dark");
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    if (options.isSet("font-size")) {
        QFont font = QApplication::font();
        font.setPointSize(options.value("font-size").toInt());
        QApplication::setFont(font);
    }

    platform::random().seed(1860);
    std::unique_ptr<App> app = startPreparedGame([&options] {
        if (options.value("size") != QLatin1String("screen")) {
            const platform::ScreenSize screen = screenFor(options.value("size").toInt());
            platform::setMainScreenQuery([screen] { return screen; });
        }
    });

    const QString file = options.value("out");
    QTimer::singleShot(options.value("settle").toInt(), [file] { takeAndEnd(file); });
    wanted->open(*app);
    return application.exec();
}
