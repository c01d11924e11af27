/*
 * Drawing helpers shared by the painters. They provide a day palette and a night palette, colour
 * mixing, a serif font, a coordinate frame relative to a box, and scenery pieces: sky and sea,
 * wave crests, islands, parchment, a compass rose and text fitted to a box. Every helper that sets
 * a pen, brush, render hint, font or transform saves the painter first and restores it afterwards.
 * Helpers can therefore be called in any order without their settings leaking into the caller.
 */
#include "assets/draw/Kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace draw {

// Both palettes are function-local statics built on first use, so the returned reference stays
// valid. dark selects the night palette.
const Palette& palette(bool dark) {
    static const Palette day{.paper = QColor(0xF3, 0xE8, 0xCC),
                             .paperShade = QColor(0xD8, 0xC3, 0x98),
                             .ink = QColor(0x3A, 0x2A, 0x1C),
                             .outline = QColor(0x2E, 0x21, 0x17),
                             .sepia = QColor(0x8B, 0x5E, 0x34),
                             .brass = QColor(0xB0, 0x80, 0x2C),
                             .brassLight = QColor(0xE6, 0xC5, 0x6E),
                             .sky = QColor(0xF0, 0xE4, 0xC6),
                             .skyHigh = QColor(0xB4, 0xCA, 0xD6),
                             .sea = QColor(0x5F, 0x8F, 0xAE),
                             .seaDeep = QColor(0x23, 0x4E, 0x6D),
                             .foam = QColor(0xF2, 0xF6, 0xF2),
                             .hills = QColor(0x8E, 0x9E, 0x9C),
                             .sail = QColor(0xF7, 0xEF, 0xDC),
                             .sailShade = QColor(0xCF, 0xBD, 0x98),
                             .tanbark = QColor(0x9A, 0x3B, 0x24),
                             .lacquer = QColor(0xA8, 0x2E, 0x26),
                             .hull = QColor(0x3E, 0x28, 0x1A),
                             .jade = QColor(0x3C, 0x8A, 0x5C),
                             .iron = QColor(0x3A, 0x3E, 0x44)};
    static const Palette night{.paper = QColor(0x2C, 0x33, 0x3D),
                               .paperShade = QColor(0x17, 0x1C, 0x24),
                               .ink = QColor(0xEA, 0xDC, 0xB8),
                               .outline = QColor(0x0C, 0x0C, 0x10),
                               .sepia = QColor(0xC4, 0x9A, 0x62),
                               .brass = QColor(0xC2, 0x93, 0x3A),
                               .brassLight = QColor(0xEC, 0xCD, 0x7E),
                               .sky = QColor(0x4A, 0x4D, 0x62),
                               .skyHigh = QColor(0x14, 0x19, 0x2B),
                               .sea = QColor(0x2A, 0x4A, 0x66),
                               .seaDeep = QColor(0x0E, 0x20, 0x31),
                               .foam = QColor(0xA8, 0xC0, 0xCE),
                               .hills = QColor(0x2A, 0x31, 0x40),
                               .sail = QColor(0xDC, 0xD0, 0xB2),
                               .sailShade = QColor(0x9E, 0x90, 0x74),
                               .tanbark = QColor(0x8E, 0x3A, 0x28),
                               .lacquer = QColor(0xB8, 0x48, 0x3A),
                               .hull = QColor(0x24, 0x18, 0x10),
                               .jade = QColor(0x4E, 0x9E, 0x6E),
                               .iron = QColor(0x2A, 0x2D, 0x33)};
    return dark ? night : day;
}

// Each channel, alpha included, is interpolated linearly in floating point. t 0 gives a and t 1
// gives b. For example, skyAndSea's mix(sea, sky, 0.25) lies a quarter of the way from sea toward
// sky.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    const auto lerp = [t](qreal x, qreal y) { return x + (y - x) * t; };
    return QColor::fromRgbF(static_cast<float>(lerp(a.redF(), b.redF())),
                            static_cast<float>(lerp(a.greenF(), b.greenF())),
                            static_cast<float>(lerp(a.blueF(), b.blueF())),
                            static_cast<float>(lerp(a.alphaF(), b.alphaF())));
}

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

QFont serif(qreal pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    // The pixel size is rounded and never drops below 1. For example, 0.4 rounds to 0 and becomes
    // 1, and 12.6 becomes 13.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}

// x and y are fractions of the box, and flip mirrors only x. For example, with box left 10 and
// width 100, x 0.2 maps to 30, or to 90 when flipped.
QPointF Frame::at(qreal x, qreal y) const {
    return {box.left() + (flip ? 1 - x : x) * box.width(), box.top() + y * box.height()};
}

void waveRows(QPainter& p, const QRectF& water, const QColor& color, qreal scale) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // One row is drawn per 9 × scale pixels of water, with at least three rows. For example,
    // height 90 at scale 1 gives 10 rows, and height 20 gives 2, which is raised to 3.
    const int rows = std::max(3, static_cast<int>(water.height() / (9 * scale)));
    for (int r = 0; r < rows; ++r) {
        // The 0.6 offset keeps t strictly between 0 and 1. With 10 rows, t runs from 0.06 to 0.96,
        // so no row sits exactly on the horizon or on the bottom edge.
        const qreal t = (r + 0.6) / rows;
        // Using t to the power 1.5 packs the rows close together near the horizon and spreads them
        // out toward the bottom. Length, alpha and pen width all grow with t, so nearer rows are
        // longer and bolder.
        const qreal y = water.top() + std::pow(t, 1.5) * water.height();
        const qreal length = scale * (6 + 22 * t);
        const qreal amplitude = length * 0.12;
        QColor ink = color;
        ink.setAlphaF(static_cast<float>(color.alphaF() * (0.45 + 0.55 * t)));
        p.setPen(QPen(ink, scale * (0.5 + 0.9 * t), Qt::SolidLine, Qt::RoundCap));
        // A fixed scatter so that rows do not line up like a ruled page.
        qreal x = water.left() - length * (0.2 + 0.6 * std::fmod(r * 0.618, 1.0));
        // Each row starts its own jitter sequence at k = r × 7, so neighbouring rows do not repeat
        // one another's crests.
        int k = r * 7;
        while (x < water.right()) {
            // This fractional part lies in [0, 1) and changes with every crest. It sets the crest
            // height between 0.7 and 1.3 of the amplitude and the gap to the next crest between
            // 1.5 and 2.4 lengths.
            const qreal jitter = std::fmod(k * 0.754877, 1.0);
            QPainterPath crest;
            crest.moveTo(x, y);
            crest.quadTo(x + length / 2, y - amplitude * (0.7 + 0.6 * jitter), x + length, y);
            p.drawPath(crest);
            x += length * (1.5 + 0.9 * jitter);
            ++k;
        }
    }
    p.restore();
}

// horizon is a fraction of the area's height, so 0.4 puts the horizon 40% of the way down. The sea
// gradient starts with a colour a quarter blended toward the sky colour and reaches pure sea a
// quarter of the way down.
void skyAndSea(QPainter& p, const QRectF& area, const Palette& c, qreal horizon) {
    const qreal hy = area.top() + area.height() * horizon;
    QLinearGradient sky(area.topLeft(), QPointF(area.left(), hy));
    sky.setColorAt(0, c.skyHigh);
    sky.setColorAt(1, c.sky);
    p.fillRect(QRectF(area.left(), area.top(), area.width(), hy - area.top()), sky);
    QLinearGradient sea(QPointF(area.left(), hy), area.bottomLeft());
    sea.setColorAt(0, mix(c.sea, c.sky, 0.25));
    sea.setColorAt(0.25, c.sea);
    sea.setColorAt(1, c.seaDeep);
    const QRectF water(area.left(), hy, area.width(), area.bottom() - hy);
    p.fillRect(water, sea);
    // The wave scale is 1 for areas up to 400 pixels wide and then grows with the width. For
    // example, an area 800 pixels wide draws crests at twice the size.
    waveRows(p, water, withAlpha(c.foam, 120), std::max(1.0, area.width() / 400));
}

// The hill rises from x0, reaches its full height between 25% and 50% of the width, and dips to a
// shoulder of about 0.55 to 0.62 of the height. It falls back to baseY at x1, and closeSubpath
// runs the base back along baseY.
void island(QPainter& p, qreal baseY, qreal x0, qreal x1, qreal height, const QColor& color) {
    const qreal w = x1 - x0;
    QPainterPath hill;
    hill.moveTo(x0, baseY);
    hill.cubicTo(x0 + w * 0.15, baseY - height * 0.5, x0 + w * 0.25, baseY - height, x0 + w * 0.38,
                 baseY - height);
    hill.cubicTo(x0 + w * 0.5, baseY - height, x0 + w * 0.52, baseY - height * 0.55, x0 + w * 0.62,
                 baseY - height * 0.62);
    hill.cubicTo(x0 + w * 0.75, baseY - height * 0.7, x0 + w * 0.85, baseY - height * 0.2, x1,
                 baseY);
    hill.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(hill);
    p.restore();
}

void parchment(QPainter& p, const QRectF& area, const Palette& c, qreal radius) {
    // The gradient radius is 0.7 of the longer side. For a 100 × 100 area the corners lie about
    // 70.7 pixels from the centre, just past the radius, so they take the full paperShade.
    QRadialGradient g(area.center(), std::max(area.width(), area.height()) * 0.7);
    g.setColorAt(0, c.paper);
    g.setColorAt(0.7, mix(c.paper, c.paperShade, 0.35));
    g.setColorAt(1, c.paperShade);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(area, radius, radius);
    p.restore();
}

void compassRose(QPainter& p, const QPointF& centre, qreal radius, const Palette& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.setPen(QPen(c.brass, radius * 0.04));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(), radius * 0.72, radius * 0.72);
    // There are eight points, one every 45°. The even ones are full length and the odd ones 0.58
    // of the radius. Each point is drawn as two triangles, a light half and a dark half.
    for (int i = 0; i < 8; ++i) {
        const qreal length = (i % 2 == 0) ? radius : radius * 0.58;
        const qreal waist = length * 0.2;
        p.save();
        // Each point's own save and restore undoes this rotation. The angle i × 45 is therefore
        // measured from straight up every time, not added onto the previous point's rotation.
        p.rotate(i * 45.0);
        p.setPen(QPen(c.outline, radius * 0.025));
        p.setBrush(i % 2 == 0 ? c.brassLight : c.sepia);
        p.drawPolygon(QPolygonF{QPointF(0, 0), QPointF(0, -length), QPointF(waist, -waist)});
        p.setBrush(i % 2 == 0 ? c.brass : c.ink);
        p.drawPolygon(QPolygonF{QPointF(0, 0), QPointF(0, -length), QPointF(-waist, -waist)});
        p.restore();
    }
    p.restore();
}

// Shrinks the font in proportion when the text is wider than the box, and never enlarges it. For
// example, pixel size 20 with text 150 wide in a 100-wide box gives 13. The font must have a pixel
// size, as serif() gives, because the shrink scales pixelSize().
void fitText(QPainter& p, const QRectF& box, const QString& text, QFont font, const QColor& color) {
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    if (width > box.width()) {
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * box.width() / width)));
    }
    p.save();
    p.setFont(font);
    p.setPen(color);
    // Only the width is fitted; the height of the box is not checked. AlignCenter centres the text
    // both ways within the box.
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

}  // namespace draw
