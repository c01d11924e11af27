// The toolbar icons, each drawn on a 32-unit grid. They have one form for light and
// dark toolbars alike, so each carries its own outline and solid colours.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/draw/Painters.h"

namespace draw {

namespace {

// Scales the painter so the 32-unit grid fills size, with 64×64 giving a factor of 2. It returns
// palette(false) whatever the Look is. The icons never restore the painter, so the scale and the
// last pen and brush remain on the caller's painter.
const Palette& onGrid(QPainter& p, const QSizeF& size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 32, size.height() / 32);
    return palette(false);
}

// Outline pen with round caps and joins, so that short strokes end softly at small sizes.
QPen inkPen(const Palette& c, qreal width) {
    return QPen(c.outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A vertical gradient in grid units. Callers pass a shape's top and bottom so that the light stop
// lands on its upper edge.
QLinearGradient wood(qreal y0, qreal y1) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, QColor(0xD2, 0xA4, 0x66));
    g.setColorAt(1, QColor(0x8E, 0x60, 0x30));
    return g;
}

// Fills r from sea at its top to seaDeep at its bottom. It leaves the 0.8 ink pen set, and the
// harbour's rocks and tower are drawn with that pen.
void waterStrip(QPainter& p, const Palette& c, const QRectF& r) {
    QLinearGradient water(r.topLeft(), r.bottomLeft());
    water.setColorAt(0, c.sea);
    water.setColorAt(1, c.seaDeep);
    p.setPen(inkPen(c, 0.8));
    p.setBrush(water);
    p.drawRoundedRect(r, 2, 2);
}

void crate(QPainter& p, const Palette& c, const QRectF& r) {
    p.setPen(inkPen(c, 1));
    p.setBrush(wood(r.top(), r.bottom()));
    p.drawRect(r);
    p.setPen(inkPen(c, 0.6));
    // i takes only 1 and 2, giving the two inner board lines at thirds of the height. For a top of
    // 16 and a height of 13, those fall at about 20.33 and 24.67.
    for (int i = 1; i < 3; ++i) {
        const qreal y = r.top() + r.height() * i / 3;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    // One diagonal brace across the face, drawn with the thinner 0.6 pen.
    p.drawLine(r.topLeft(), r.bottomRight());
}

}  // namespace

// A crate in the lower half, with a lacquer square centred on its face. Above it sits a jade arrow
// whose tip at (16, 15.5) stops just above the crate's top at 16.
void buyIcon(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = onGrid(p, size);
    crate(p, c, QRectF(5, 16, 22, 13));
    // No pen, so the square on the chest has no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(c.lacquer);  // the merchant's chop on the chest
    p.drawRect(QRectF(13.5, 19.5, 5, 5));
    p.setPen(inkPen(c, 1));
    p.setBrush(c.jade);
    p.drawPolygon(QPolygonF{QPointF(13, 1.5), QPointF(19, 1.5), QPointF(19, 8), QPointF(23.5, 8),
                            QPointF(16, 15.5), QPointF(8.5, 8), QPointF(13, 8)});
}

// The bag's path closes across the neck between x 13 and x 19. The neck polygon, the tie, the "$"
// and two stacked coins are drawn after it, so each one paints over the bag.
void sellIcon(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = onGrid(p, size);
    QPainterPath bag;
    bag.moveTo(13, 10);
    bag.cubicTo(3.5, 14, 3, 29.5, 16, 29.5);
    bag.cubicTo(29, 29.5, 28.5, 14, 19, 10);
    bag.closeSubpath();
    QRadialGradient burlap(QPointF(13, 17), 15);
    burlap.setColorAt(0, QColor(0xE4, 0xC4, 0x82));
    burlap.setColorAt(1, QColor(0xA4, 0x78, 0x3A));
    p.setPen(inkPen(c, 1));
    p.setBrush(burlap);
    p.drawPath(bag);
    // The neck shares the bag's burlap brush and ink pen, so its outline covers the bag's open
    // top.
    p.drawPolygon(QPolygonF{QPointF(11.5, 3.5), QPointF(16, 6.5), QPointF(20.5, 3.5),
                            QPointF(19, 9.5), QPointF(13, 9.5)});
    p.setBrush(c.sepia);
    p.drawRoundedRect(QRectF(12, 8.4, 8, 2.6), 1.2, 1.2);
    fitText(p, QRectF(8, 13, 16, 15), QStringLiteral("$"), serif(13, true), c.ink);
    p.setBrush(QColor(0xD8, 0xDC, 0xE0));  // silver dollars beside the bag
    p.setPen(inkPen(c, 0.8));
    p.drawEllipse(QPointF(26.5, 27.5), 3.6, 1.8);
    p.drawEllipse(QPointF(26.5, 25.5), 3.6, 1.8);
}

// The pediment and lintel come first, and the columns fill the gap from the lintel's bottom at
// 13.6 down to the upper step at 25.
void bankIcon(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = onGrid(p, size);
    const QColor stone(0xEE, 0xE4, 0xCA), shade(0xC9, 0xB9, 0x96);
    p.setPen(inkPen(c, 1));
    p.setBrush(stone);
    p.drawPolygon(QPolygonF{QPointF(3.5, 11), QPointF(16, 3), QPointF(28.5, 11)});
    p.drawRect(QRectF(4.5, 11, 23, 2.6));
    p.setBrush(shade);
    // The column centres are 5.6 apart. Each column is 2.6 wide, so starting at x − 1.3 centres it
    // on its x.
    for (const qreal x : {7.0, 12.6, 18.2, 23.8}) p.drawRect(QRectF(x - 1.3, 13.6, 2.6, 11.4));
    p.setBrush(stone);
    p.drawRect(QRectF(3.5, 25, 25, 2.2));
    p.drawRect(QRectF(2, 27.2, 28, 2.3));
    p.setBrush(c.brassLight);
    p.drawEllipse(QPointF(16, 8.2), 2, 2);
}

void craneIcon(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = onGrid(p, size);
    // The ropes are drawn before the mast and boom so those paint over the rope ends. The fall
    // hangs from the boom tip at (24.5, 5.5) down to y 17, which is the crate's top.
    p.setPen(QPen(c.sepia, 0.9, Qt::SolidLine, Qt::RoundCap));  // the fall and the guy
    p.drawLine(QPointF(24.5, 5.5), QPointF(24.5, 17));
    p.drawLine(QPointF(8, 9), QPointF(24.5, 5.5));
    p.setPen(inkPen(c, 1));
    // One gradient spans y 4 to 30 for both the mast and the boom, so their wood shades as a
    // single piece.
    p.setBrush(wood(4, 30));
    p.drawRect(QRectF(6.5, 4, 3, 25));
    QPolygonF boom{QPointF(8, 24.5), QPointF(9.6, 25.6), QPointF(25.6, 5.8), QPointF(24, 4.6)};
    p.drawPolygon(boom);
    p.setBrush(c.sepia);
    p.drawRect(QRectF(2.5, 28, 12, 2));
    crate(p, c, QRectF(19.5, 17, 10, 9));
    p.setBrush(c.brassLight);
    p.drawEllipse(QPointF(24.5, 5.2), 1.3, 1.3);
}

void harbourIcon(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = onGrid(p, size);
    // waterStrip leaves its ink pen set, so the rocks and tower below are outlined with it.
    waterStrip(p, c, QRectF(1, 25, 30, 6));
    p.setBrush(QColor(0x7E, 0x76, 0x6A));
    p.drawPolygon(QPolygonF{QPointF(5, 27.5), QPointF(8.5, 22.5), QPointF(14, 21),
                            QPointF(20, 21.2), QPointF(24.5, 23), QPointF(27.5, 27.5)});
    const QPolygonF tower{QPointF(13, 8), QPointF(19, 8), QPointF(21, 22), QPointF(11, 22)};
    p.setBrush(QColor(0xF4, 0xEE, 0xDD));
    p.drawPolygon(tower);
    QPainterPath towerPath;
    towerPath.addPolygon(tower);
    // The bands are drawn wider than the tower, from x 10 to 22, and clipped to its tapering
    // outline so their ends follow the slanted sides. restore drops both the clip and NoPen.
    p.save();
    p.setClipPath(towerPath);
    p.setPen(Qt::NoPen);
    p.setBrush(c.lacquer);
    p.drawRect(QRectF(10, 11, 12, 3.2));
    p.drawRect(QRectF(10, 17, 12, 3.2));
    p.restore();
    // The two beams are drawn before the lamp so the lamp's box covers their inner ends.
    p.setPen(QPen(withAlpha(c.brassLight, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 5.2), QPointF(3, 3.5));
    p.drawLine(QPointF(21, 5.2), QPointF(29, 3.5));
    p.setPen(inkPen(c, 0.8));
    p.setBrush(c.brassLight);
    p.drawRect(QRectF(13.4, 3.6, 5.2, 3.6));
    p.setBrush(c.iron);
    p.drawRect(QRectF(11.5, 7.2, 9, 1.6));
    p.drawPolygon(QPolygonF{QPointF(12.6, 3.8), QPointF(16, 1), QPointF(19.4, 3.8)});
}

void shipIcon(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = onGrid(p, size);
    waterStrip(p, c, QRectF(1, 26, 30, 5));
    // Draws the same clipper as the saved-game tile, over nearly the whole grid and in front of
    // the water strip.
    clipper(p, QRectF(0.5, 1.5, 31, 29), c, true);
}

void cannonIcon(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = onGrid(p, size);
    p.setPen(inkPen(c, 1));
    p.setBrush(wood(16, 26));
    p.drawPolygon(QPolygonF{QPointF(5, 17), QPointF(23, 17), QPointF(23, 21.5), QPointF(19, 24.5),
                            QPointF(9, 24.5), QPointF(5, 21.5)});
    p.save();
    // The barrel is drawn in a frame at (12, 15) rotated by −9°, which tips the muzzle up on
    // screen. The metal gradient is set in this frame, so its shading runs across the barrel
    // rather than across the icon.
    p.translate(12, 15);
    p.rotate(-9);
    QLinearGradient metal(0, -4.5, 0, 4.5);
    metal.setColorAt(0, c.iron.lighter(190));
    metal.setColorAt(0.45, c.iron);
    metal.setColorAt(1, c.iron.darker(150));
    p.setBrush(metal);
    QPainterPath barrel;
    barrel.moveTo(-7, -4.4);
    barrel.lineTo(16, -2.8);
    barrel.lineTo(16, 2.8);
    barrel.lineTo(-7, 4.4);
    barrel.quadTo(-9, 0, -7, -4.4);
    p.drawPath(barrel);
    p.drawRect(QRectF(15, -3.4, 2.4, 6.8));  // muzzle swell
    p.drawRect(QRectF(-2, -4.3, 1.6, 8.6));  // reinforcing ring
    p.drawEllipse(QPointF(-9.6, 0), 1.7, 1.7);
    p.restore();
    // The wheels are drawn after restore, so they sit unrotated over the carriage and the breech.
    p.setBrush(QColor(0x5A, 0x3A, 0x20));
    p.drawEllipse(QPointF(10, 25), 3.8, 3.8);
    p.drawEllipse(QPointF(20, 25), 3.8, 3.8);
    p.setBrush(c.brassLight);
    p.drawEllipse(QPointF(10, 25), 1, 1);
    p.drawEllipse(QPointF(20, 25), 1, 1);
    for (const qreal y : {27.8, 23.9}) {  // shot, lit from the upper left
        // Each shot's gradient is centred 0.6 left of and 0.7 above the ball's centre, which
        // places the highlight on the upper left.
        QRadialGradient shot(QPointF(26.9, y - 0.7), 2.4);
        shot.setColorAt(0, c.iron.lighter(260));
        shot.setColorAt(1, c.iron);
        p.setBrush(shot);
        p.drawEllipse(QPointF(27.5, y), 1.9, 1.9);
    }
}

void abacusIcon(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = onGrid(p, size);
    p.setPen(inkPen(c, 1));
    p.setBrush(QColor(0x5E, 0x3A, 0x22));
    p.drawRoundedRect(QRectF(2.5, 5, 27, 22), 1.5, 1.5);
    p.setBrush(c.paper);
    p.drawRect(QRectF(5, 7.5, 22, 17));
    p.setPen(QPen(c.iron, 0.7));
    const qreal rods[] = {8, 12, 16, 20, 24};
    for (const qreal x : rods) p.drawLine(QPointF(x, 7.5), QPointF(x, 24.5));
    p.setPen(inkPen(c, 0.8));
    p.setBrush(QColor(0x5E, 0x3A, 0x22));
    p.drawRect(QRectF(5, 12, 22, 1.8));
    // Beads as a reckoning stands half done: some pushed to the beam, some not.
    const int upper[] = {1, 0, 1, 1, 0};
    const int lower[] = {2, 3, 0, 1, 2};
    // Rods alternate between lacquer and brass. The upper bead sits at 10.6 against the beam when
    // upper[i] is set and at 8.9 otherwise. The first lower[i] beads stack from 15.1 in steps of
    // 2.3, and the rest stack up from 23.4. For lower 2 the beads fall at 15.1, 17.4, 21.1 and
    // 23.4.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i % 2 == 0 ? c.lacquer : c.brass);
        p.drawEllipse(QPointF(rods[i], upper[i] ? 10.6 : 8.9), 1.9, 1.15);
        for (int b = 0; b < 4; ++b) {
            const bool raised = b < lower[i];
            const qreal y = raised ? 15.1 + b * 2.3 : 23.4 - (3 - b) * 2.3;
            p.drawEllipse(QPointF(rods[i], y), 1.9, 1.15);
        }
    }
}

void nameboardIcon(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = onGrid(p, size);
    // The bar and hooks are drawn first, and the hooks end at y 10, where the board's top edge
    // covers them.
    p.setPen(QPen(c.brass, 1.6, Qt::SolidLine, Qt::RoundCap));  // the bracket and its hooks
    p.drawLine(QPointF(3, 3.5), QPointF(29, 3.5));
    p.setPen(QPen(c.brass, 0.9));
    p.drawLine(QPointF(9, 3.5), QPointF(9, 10));
    p.drawLine(QPointF(23, 3.5), QPointF(23, 10));
    QLinearGradient lacquer(0, 10, 0, 27);
    lacquer.setColorAt(0, c.lacquer.lighter(115));
    lacquer.setColorAt(1, c.lacquer.darker(140));
    p.setPen(inkPen(c, 1));
    p.setBrush(lacquer);
    p.drawRoundedRect(QRectF(2.5, 10, 27, 17), 2, 2);
    p.setPen(QPen(c.brassLight, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.2, 11.7, 23.6, 13.6), 1.2, 1.2);
    // The text box sits just inside the inner brass frame, so fitText keeps "& Co." within it.
    fitText(p, QRectF(4, 11.5, 24, 14), QStringLiteral("& Co."), serif(9, true), c.brassLight);
}

}  // namespace draw
