// The larger pictures: the encounter's sea and pirate junks, the splash harbour and the
// product picture behind About, the ship offer and the end of the game.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "assets/draw/Painters.h"

namespace draw {

namespace {

void sunGlow(QPainter& p, const QPointF& at, qreal radius, const QColor& colour) {
    QRadialGradient glow(at, radius);
    glow.setColorAt(0, withAlpha(colour, 200));
    glow.setColorAt(0.25, withAlpha(colour, 110));
    glow.setColorAt(1, withAlpha(colour, 0));
    p.fillRect(QRectF(at.x() - radius, at.y() - radius, radius * 2, radius * 2), glow);
}

void gulls(QPainter& p, const QRectF& area, const QColor& colour) {
    const QPointF at[] = {{0.18, 0.16}, {0.26, 0.1}, {0.3, 0.2}, {0.62, 0.08}};
    const qreal span = area.width() * 0.018;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, std::max(0.8, span * 0.18), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& g : at) {
        const QPointF c(area.left() + g.x() * area.width(), area.top() + g.y() * area.height());
        QPainterPath wings;
        wings.moveTo(c.x() - span, c.y() - span * 0.2);
        wings.quadTo(c.x() - span * 0.5, c.y() - span * 0.6, c.x(), c.y());
        wings.quadTo(c.x() + span * 0.5, c.y() - span * 0.6, c.x() + span, c.y() - span * 0.2);
        p.drawPath(wings);
    }
    p.restore();
}

void frameLine(QPainter& p, const QRectF& r, const QColor& colour, qreal radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

}  // namespace

void seaBackground(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = palette(false);
    const QRectF r(QPointF(), size);
    const qreal horizon = 0.15;
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(r, 5, 5);
    p.save();
    p.setClipPath(rounded);
    skyAndSea(p, r, c, horizon);
    const qreal hy = size.height() * horizon;
    const QColor far = mix(c.hills, c.sky, 0.4);
    island(p, hy, size.width() * 0.02, size.width() * 0.2, size.height() * 0.07, far);
    island(p, hy, size.width() * 0.74, size.width() * 0.97, size.height() * 0.05, far);
    p.restore();
    frameLine(p, r, c.outline, 5);
}

void pirateShip(QPainter& p, const QSizeF& size, const Look& look) {
    junk(p, QRectF(QPointF(), size), palette(false), false, look.rear ? 0.22 : 0);
}

void splashScene(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = palette(false);
    const qreal w = size.width(), h = size.height();
    const QRectF r(QPointF(), size);
    const qreal hy = h * 0.6;
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(r, 6, 6);
    p.setClipPath(rounded);
    skyAndSea(p, r, c, 0.6);
    sunGlow(p, QPointF(w * 0.8, hy - h * 0.05), h * 0.35, c.brassLight);
    island(p, hy, -w * 0.04, w * 0.42, h * 0.2, mix(c.hills, c.sky, 0.25));  // the Peak
    island(p, hy, w * 0.3, w * 0.56, h * 0.09, mix(c.hills, c.sky, 0.5));
    island(p, hy, w * 0.78, w * 1.05, h * 0.07, mix(c.hills, c.sky, 0.55));
    gulls(p, QRectF(0, h * 0.25, w, h * 0.3), c.ink);
    junk(p, QRectF(w * 0.05, h * 0.43, w * 0.27, h * 0.3), c, true, 0.12);
    clipper(p, QRectF(w * 0.44, h * 0.25, w * 0.5, h * 0.63), c, false);
    QRadialGradient vignette(r.center(), w * 0.62);
    vignette.setColorAt(0.7, withAlpha(c.sepia, 0));
    vignette.setColorAt(1, withAlpha(c.sepia, 90));
    p.fillRect(r, vignette);
    p.setClipping(false);
    frameLine(p, r, c.outline, 6);
}

// A backdrop, not a framed picture: the About window sets the product's name across
// its upper half and the version block over its lower left, so those stay quiet (a pale
// sky, a calm sea), the ship sails in the lower right below the name, and every edge
// fades into the window so that no frame meets the texts around it.
void productPicture(QPainter& p, const QSizeF& size, const Look& look) {
    const Palette& c = palette(look.dark);
    const qreal w = size.width(), h = size.height();
    const qreal hy = h * 0.62;
    p.setRenderHint(QPainter::Antialiasing);

    const QColor high = look.dark ? mix(c.skyHigh, c.sky, 0.15) : mix(c.skyHigh, c.foam, 0.55);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, hy));
    sky.setColorAt(0, high);
    sky.setColorAt(0.7, mix(high, c.sky, 0.35));
    sky.setColorAt(1, mix(high, c.sky, 0.8));
    p.fillRect(QRectF(0, 0, w, hy), sky);
    sunGlow(p, QPointF(w * 0.7, hy), h * 0.3, withAlpha(look.dark ? c.foam : c.brassLight, 90));

    const QRectF water(0, hy, w, h - hy);
    QLinearGradient sea(water.topLeft(), water.bottomLeft());
    sea.setColorAt(0, mix(c.sea, c.sky, 0.45));
    sea.setColorAt(1, mix(c.sea, c.seaDeep, 0.35));
    p.fillRect(water, sea);
    waveRows(p, water, withAlpha(c.foam, 70), std::max(1.0, w / 400));
    island(p, hy, w * 0.52, w * 0.78, h * 0.05, mix(c.hills, c.sky, 0.55));
    island(p, hy, w * 0.84, w * 1.04, h * 0.035, mix(c.hills, c.sky, 0.65));

    // Masts below the name's band, the hull clear of the version block.
    clipper(p, QRectF(w * 0.5, h * 0.5, w * 0.38, h * 0.46), c, false);

    // Fade all four edges out.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    const auto fade = [&](QPointF from, QPointF to) {
        QLinearGradient edge(from, to);
        edge.setColorAt(0, QColor(0, 0, 0, 0));
        edge.setColorAt(0.14, QColor(0, 0, 0, 255));
        edge.setColorAt(0.86, QColor(0, 0, 0, 255));
        edge.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 0, w, h), edge);
    };
    fade(QPointF(0, 0), QPointF(w, 0));
    fade(QPointF(0, 0), QPointF(0, h));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace draw
