/*
 * Paints one port tile and reports presses on it. On every paint the tile reads the selection
 * through its owner's predicate and its font and baseline from App.WndwSize, so a repaint is all
 * it needs to follow either.
 */
#include "voyage/PortTile.h"

#include <QMouseEvent>
#include <QPainter>

#include "engine/App.h"
#include "engine/Names.h"
#include "platform/core/Environment.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Geometry.h"

namespace {

const QColor kLightFace(0xCC, 0xCC, 0xCC);
const QColor kDarkFace(0x66, 0x66, 0x66);
const QColor kDarkBand(0x33, 0x33, 0x30);

QColor inkColour() {
    return platform::isDarkAppearance() ? Qt::white : Qt::black;
}

struct NameStyle {
    int fontSize;
    int baselineOffset;  // from the bottom edge
};

// Any other size class keeps the font and sets the baseline on the bottom edge.
NameStyle nameStyle(int64_t wndwSize) {
    switch (wndwSize) {
        case 0:
        case 1:
            return {platform::kSystemFontSize, 10};
        case 2:
            return {18, 12};
        default:
            return {platform::kSystemFontSize, 0};
    }
}

}  // namespace

PortTile::PortTile(QWidget* parent, int64_t port, std::function<bool()> isSelected)
    : QWidget(parent), port_(port), isSelected_(std::move(isSelected)) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the tile paints every pixel itself
}

void PortTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect tile(0, 0, width(), height());

    painter.fillRect(tile, platform::isDarkAppearance() ? kDarkFace : kLightFace);

    const NameStyle style = nameStyle(App::instance().WndwSize);
    painter.setFont(platform::systemFont(style.fontSize));
    painter.setPen(inkColour());
    painter.drawText(QPoint(20, height() - style.baselineOffset),
                     QString::fromStdString(portName(port_)));

    QColor band;
    // An empty predicate counts as not selected. In light appearance the unselected band takes the
    // face colour and disappears; in dark appearance it stays as a darker band.
    if (isSelected_ && isSelected_()) {
        band = palette().color(QPalette::Active, QPalette::Highlight);
    } else {
        band = platform::isDarkAppearance() ? kDarkBand : kLightFace;
    }
    platform::fillRing(painter, tile.adjusted(1, 1, -1, -1), 3, band);

    const QColor ink = inkColour();
    // Both frames are drawn after the band, so they stay visible over its edges.
    platform::fillRing(painter, tile, 1, ink);
    platform::fillRing(painter, tile.adjusted(4, 4, -4, -4), 1, ink);
}

void PortTile::mousePressEvent(QMouseEvent* event) {
    // A press with any mouse button is reported.
    event->accept();
    emit pressed();
}
