// The saved-game slot tiles. The browser writes the slot's description over the left
// part, so the motifs keep to the right and stay faint.
#include <QPainterPath>

#include "assets/draw/Painters.h"

namespace draw {

namespace {

// Draws an anchor centred on centre, with every coordinate a fraction of s, half of size, so the
// motif scales with the tile. For example, size 22 gives s 11: the ring sits at y −9.02 with
// radius 1.54, and the stroke is 22 × 0.07 = 1.54 wide. The translation and brush stay between
// save and restore.
void anchor(QPainter& p, const QPointF& centre, qreal size, const QColor& colour) {
    const qreal s = size / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, size * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.translate(centre);
    p.drawEllipse(QPointF(0, -s * 0.82), s * 0.14, s * 0.14);
    p.drawLine(QPointF(0, -s * 0.68), QPointF(0, s * 0.9));
    p.drawLine(QPointF(-s * 0.42, -s * 0.45), QPointF(s * 0.42, -s * 0.45));
    QPainterPath arms;
    arms.moveTo(-s * 0.75, s * 0.25);
    arms.quadTo(-s * 0.6, s * 0.95, 0, s * 0.92);
    arms.quadTo(s * 0.6, s * 0.95, s * 0.75, s * 0.25);
    p.drawPath(arms);
    // The shank, stock and arms are stroked with no brush; the brush is set only now so that just
    // the two barbs are filled.
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{QPointF(-s * 0.75, s * 0.1), QPointF(-s * 0.88, s * 0.36),
                            QPointF(-s * 0.6, s * 0.32)});
    p.drawPolygon(QPolygonF{QPointF(s * 0.75, s * 0.1), QPointF(s * 0.88, s * 0.36),
                            QPointF(s * 0.6, s * 0.32)});
    p.restore();
}

// Draws a quarter curl in each corner of r. The pen is never thinner than 1, so a small reach
// still leaves a visible line.
void cornerFlourishes(QPainter& p, const QRectF& r, const QColor& colour, qreal reach) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, std::max(1.0, reach * 0.12), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
    for (const QPointF& k : corners) {
        // dx and dy point from the corner toward the centre. For the top-left corner both are +1,
        // so the curl starts reach to the right, bends through the corner as its control point and
        // ends reach below it.
        const qreal dx = k.x() < r.center().x() ? 1 : -1;
        const qreal dy = k.y() < r.center().y() ? 1 : -1;
        QPainterPath curl;
        curl.moveTo(k.x() + dx * reach, k.y());
        curl.quadTo(k.x(), k.y(), k.x(), k.y() + dy * reach);
        p.drawPath(curl);
    }
    p.restore();
}

}  // namespace

// Form 'm' counts as selected and 'h' as empty; any other form keeps the untinted palette. An
// empty tile gets a dashed frame and an anchor and returns early. Every other tile gets a faint
// clipper, and only a selected tile adds brass curls.
void savedGameTile(QPainter& p, const QSizeF& size, const Look& look) {
    Palette c = palette(look.dark);
    const bool selected = look.form == 'm', empty = look.form == 'h';
    if (selected) {  // warmed by brass, as a slot chosen from the others
        c.paper = mix(c.paper, c.brassLight, look.dark ? 0.18 : 0.3);
        c.paperShade = mix(c.paperShade, c.brass, 0.35);
    } else if (empty) {  // a bare berth, colder and paler
        c.paper = mix(c.paper, c.skyHigh, 0.35);
        c.paperShade = mix(c.paperShade, c.skyHigh, 0.4);
    }
    const qreal w = size.width(), h = size.height();
    const QRectF r(QPointF(), size);
    p.setRenderHint(QPainter::Antialiasing);
    parchment(p, r, c, 3);

    if (empty) {
        // The frame is inset by a tenth of the height on every side. At h 70 the inset is 7, and
        // the dash pen is max(1, 1) = 1 wide.
        const qreal inset = h * 0.1;
        QPen dashed(withAlpha(c.sepia, 150), std::max(1.0, h / 70), Qt::DashLine);
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), 3, 3);
        anchor(p, r.center(), h * 0.55, withAlpha(c.sepia, 130));
        return;
    }
    p.save();
    // The opacity is set inside save and restore, so only the clipper is faint. Its box starts at
    // 54% of the width.
    p.setOpacity(selected ? 0.42 : 0.3);
    clipper(p, QRectF(w * 0.54, h * 0.06, w * 0.42, h * 0.86), c, true);
    p.restore();
    if (selected) {
        // The curls sit 8% of the height inside each edge and reach 16% of the height along it.
        cornerFlourishes(p, r.adjusted(h * 0.08, h * 0.08, -h * 0.08, -h * 0.08), c.brass,
                         h * 0.16);
    }
}

}  // namespace draw
