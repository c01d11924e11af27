#include "platform/widgets/Geometry.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

namespace platform {

QString memberName(const std::string& name, int64_t index) {
    return QString::fromStdString(name) + QLatin1Char('(') + QString::number(index) +
           QLatin1Char(')');
}

void place(QWidget* control, const QString& name, const QRect& rect) {
    control->setObjectName(name);
    control->setGeometry(rect);
}

void place(QWidget* control, const QRect& rect) {
    control->setGeometry(rect);
}

void placeInWindow(QWidget* control, const QRect& windowRect) {
    QWidget* parent = control->parentWidget();
    if (!parent || parent->isWindow()) {
        control->setGeometry(windowRect);
        return;
    }
    const QPoint origin = parent->mapTo(parent->window(), QPoint(0, 0));
    control->setGeometry(windowRect.translated(-origin));
}

QFont systemFont(int points, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

QFont namedFont(const QString& family, int points, bool bold) {
    if (family.isEmpty() || family == QLatin1String("System")) return systemFont(points, bold);
    if (family == QLatin1String("Courier") || family == QLatin1String("Monaco")) {
        // The desktop's own typewriter face: a font named Courier may be missing or thin.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(points);
        font.setBold(bold);
        return font;
    }
    QFont font = systemFont(points, bold);
    font.setFamilies({family});
    return font;
}

}  // namespace platform
