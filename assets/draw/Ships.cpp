// The two ships of the coast: the tea clipper of the firm and the Chinese junk that
// the pirates sail. Both are laid out on a unit box with the bow to the right and
// mirrored by the Frame when they face the other way.
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "assets/draw/Kit.h"

namespace draw {

namespace {

// Fine lines as an engraver would cut them: they grow with the ship, but not without end.
qreal lineFor(const QRectF& box) {
    return std::clamp(box.width() * 0.009, 0.5, 2.0);
}

void foamLine(QPainter& p, const Frame& f, qreal x0, qreal x1, const QColor& color, qreal width) {
    QPainterPath foam;
    // Along the foot of the hull, so that she sits in the water rather than on it.
    foam.moveTo(f.at(x0, 0.885));
    const int crests = 6;
    for (int i = 0; i < crests; ++i) {
        const qreal a = x0 + (x1 - x0) * i / crests;
        const qreal b = x0 + (x1 - x0) * (i + 1) / crests;
        foam.quadTo(f.at((a + b) / 2, 0.85), f.at(b, 0.885));
    }
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(foam);
}

// A square sail hanging from its yard: the leeches bow out a little, the foot billows.
void squareSail(QPainter& p, const Frame& f, qreal x, qreal top, qreal bottom, qreal half) {
    const qreal foot = half * 1.15, depth = bottom - top;
    QPainterPath sail;
    sail.moveTo(f.at(x - half, top));
    sail.lineTo(f.at(x + half, top));
    sail.quadTo(f.at(x + foot * 1.06, top + depth * 0.5), f.at(x + foot, bottom));
    sail.quadTo(f.at(x, bottom + depth * 0.22), f.at(x - foot, bottom));
    sail.quadTo(f.at(x - foot * 1.06, top + depth * 0.5), f.at(x - half, top));
    p.drawPath(sail);
}

// The hull, filled and outlined, with a band of colour along her side kept within her lines.
void hullWithBand(QPainter& p, const Frame& f, const QPainterPath& hull, const QPen& outline,
                  const QColor& fill, const QPointF (&band)[3], const QPen& bandPen) {
    p.setPen(outline);
    p.setBrush(fill);
    p.drawPath(hull);
    p.save();
    p.setClipPath(hull);
    QPainterPath stripe;
    stripe.moveTo(f.at(band[0].x(), band[0].y()));
    stripe.quadTo(f.at(band[1].x(), band[1].y()), f.at(band[2].x(), band[2].y()));
    p.setPen(bandPen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stripe);
    p.restore();
}

}  // namespace

void clipper(QPainter& p, const QRectF& box, const Palette& c, bool facingRight, qreal haze) {
    const Frame f{box, !facingRight};
    const auto tone = [&](const QColor& col) { return mix(col, c.sky, haze); };
    const bool small = box.width() < 40;
    const qreal line = lineFor(box);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    struct Mast {
        qreal x, top, scale;
    };
    const Mast masts[] = {{0.28, 0.1, 0.84}, {0.5, 0.0, 1.0}, {0.71, 0.05, 0.92}};
    const qreal deck = 0.7, sailFoot = 0.62;

    if (!small) {  // stays, behind everything
        p.setPen(QPen(tone(c.outline), line * 0.5));
        p.drawLine(f.at(0.71, 0.05), f.at(0.99, 0.58));
        p.drawLine(f.at(0.5, 0.0), f.at(0.71, 0.05));
        p.drawLine(f.at(0.28, 0.1), f.at(0.5, 0.0));
        p.drawLine(f.at(0.28, 0.1), f.at(0.05, 0.66));
    }
    p.setPen(QPen(tone(c.outline), line * 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const Mast& m : masts) p.drawLine(f.at(m.x, m.top), f.at(m.x, deck));

    p.setPen(QPen(tone(c.outline), line * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(tone(c.sailShade));
    QPainterPath spanker;  // the fore-and-aft sail abaft the mizzen
    spanker.moveTo(f.at(0.27, 0.36));
    spanker.lineTo(f.at(0.27, 0.63));
    spanker.lineTo(f.at(0.1, 0.645));
    spanker.quadTo(f.at(0.13, 0.5), f.at(0.15, 0.42));
    spanker.closeSubpath();
    p.drawPath(spanker);
    const QColor jibColours[] = {tone(c.sailShade), tone(c.sail)};
    const qreal jibHeads[] = {0.14, 0.26};
    for (int j = 0; j < 2; ++j) {
        p.setBrush(jibColours[j]);
        const qreal head = jibHeads[j], tack = 0.97 - j * 0.06;
        p.drawPolygon(QPolygonF{f.at(0.72 + head * 0.2, head), f.at(tack, 0.585 + j * 0.03),
                                f.at(0.76 + j * 0.02, 0.6)});
    }

    const qreal bigTiers[] = {0.17, 0.22, 0.28, 0.33};  // royal down to course
    const qreal bigHalves[] = {0.036, 0.049, 0.064, 0.08};
    const qreal smallTiers[] = {0.45, 0.55};
    const qreal smallHalves[] = {0.055, 0.08};
    const int tierCount = small ? 2 : 4;
    for (const Mast& m : masts) {
        const qreal top = m.top + 0.04, gap = small ? 0.02 : 0.012;
        qreal y = top;
        for (int t = 0; t < tierCount; ++t) {
            const qreal h = (sailFoot - top) * (small ? smallTiers[t] : bigTiers[t]);
            const qreal half = (small ? smallHalves[t] : bigHalves[t]) * m.scale;
            QLinearGradient shade(f.at(m.x - half, y), f.at(m.x + half, y));
            shade.setColorAt(0, tone(c.sail));
            shade.setColorAt(1, tone(mix(c.sail, c.sailShade, 0.7)));
            p.setBrush(shade);
            p.setPen(QPen(tone(c.outline), line * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            squareSail(p, f, m.x, y, y + h - gap, half);
            p.setPen(QPen(tone(c.outline), line * 1.1, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(f.at(m.x - half * 1.12, y), f.at(m.x + half * 1.12, y));  // the yard
            y += h;
        }
    }

    QPainterPath hull;
    hull.moveTo(f.at(0.04, 0.665));
    hull.quadTo(f.at(0.45, 0.74), f.at(0.93, 0.655));
    hull.lineTo(f.at(0.96, 0.645));
    hull.quadTo(f.at(0.92, 0.8), f.at(0.81, 0.87));
    hull.lineTo(f.at(0.15, 0.87));
    hull.quadTo(f.at(0.07, 0.8), f.at(0.04, 0.665));
    p.setPen(QPen(tone(c.outline), line * 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f.at(0.92, 0.66), f.at(1.0, 0.575));  // bowsprit
    const QPointF band[] = {{0.03, 0.7}, {0.45, 0.775}, {0.97, 0.69}};
    hullWithBand(p, f, hull, QPen(tone(c.outline), line * 0.8), tone(c.hull), band,
                 QPen(tone(c.brass), box.height() * (small ? 0.045 : 0.026)));
    if (!small) {  // painted ports, the fashion of the day
        p.setPen(Qt::NoPen);
        p.setBrush(tone(c.outline));
        for (int i = 0; i < 8; ++i) {
            const qreal x = 0.17 + i * 0.085;
            const qreal t = (x - 0.03) / 0.94;  // along the stripe's curve
            const qreal y = 0.7 + 2 * t * (1 - t) * 0.075 - 0.004;
            p.drawRect(QRectF(f.at(x, y - 0.01), f.at(x + 0.026, y + 0.01)).normalized());
        }
    }
    foamLine(p, f, 0.08, 0.96, withAlpha(tone(c.foam), 220), line * 1.6);

    p.setPen(Qt::NoPen);
    p.setBrush(tone(c.lacquer));
    p.drawPolygon(QPolygonF{f.at(0.5, 0.0), f.at(0.4, 0.022), f.at(0.5, 0.045)});
    p.restore();
}

namespace {

// A battened lug sail: a quarter before the mast, the rest abaft it, the leech fanned.
void lugSail(QPainter& p, const Frame& f, qreal mast, qreal top, qreal bottom, qreal width,
             const QBrush& fill, const QColor& batten, qreal line) {
    const qreal luff = mast + width * 0.22, leech = mast - width * 0.78;
    QPainterPath sail;
    sail.moveTo(f.at(luff, top + 0.07));
    sail.lineTo(f.at(leech, top));
    sail.quadTo(f.at(leech - width * 0.22, (top + bottom) / 2), f.at(leech + 0.02, bottom + 0.01));
    sail.lineTo(f.at(luff, bottom));
    sail.closeSubpath();
    p.setPen(QPen(batten, line * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(sail);
    p.setPen(QPen(batten, line * 0.7));
    const int battens = 5;
    for (int i = 1; i <= battens; ++i) {
        const qreal t = static_cast<qreal>(i) / (battens + 1);
        const qreal yLuff = top + 0.07 + (bottom - top - 0.07) * t;
        const qreal yLeech = top + (bottom + 0.01 - top) * t;
        const qreal bulge = width * 0.22 * 4 * t * (1 - t) * 0.9;
        p.drawLine(f.at(luff, yLuff), f.at(leech - bulge, yLeech));
    }
}

}  // namespace

void junk(QPainter& p, const QRectF& box, const Palette& c, bool facingRight, qreal haze) {
    const Frame f{box, !facingRight};
    const auto tone = [&](const QColor& col) { return mix(col, c.sky, haze); };
    const qreal line = lineFor(box) * 1.2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    struct Mast {
        qreal x, top, width;
    };
    const Mast masts[] = {{0.22, 0.22, 0.2}, {0.52, 0.02, 0.38}, {0.8, 0.16, 0.24}};
    p.setPen(QPen(tone(c.outline), line * 1.3, Qt::SolidLine, Qt::RoundCap));
    for (const Mast& m : masts) p.drawLine(f.at(m.x, m.top), f.at(m.x, 0.68));
    const QColor batten = tone(mix(c.outline, c.tanbark, 0.25));
    for (const Mast& m : masts) {
        QLinearGradient shade(f.at(m.x, m.top), f.at(m.x, 0.6));
        shade.setColorAt(0, tone(mix(c.tanbark, c.lacquer, 0.5)));
        shade.setColorAt(1, tone(c.tanbark));
        lugSail(p, f, m.x, m.top + 0.02, 0.58, m.width, shade, batten, line);
    }

    QPainterPath hull;
    hull.moveTo(f.at(0.02, 0.5));  // the high stern
    hull.lineTo(f.at(0.16, 0.55));
    hull.quadTo(f.at(0.55, 0.7), f.at(0.97, 0.58));
    hull.quadTo(f.at(0.93, 0.78), f.at(0.8, 0.86));
    hull.lineTo(f.at(0.2, 0.88));
    hull.quadTo(f.at(0.07, 0.8), f.at(0.02, 0.5));
    const QPointF band[] = {{0.0, 0.56}, {0.55, 0.76}, {1.0, 0.63}};
    hullWithBand(p, f, hull,
                 QPen(tone(c.outline), line * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
                 tone(c.hull), band, QPen(tone(c.lacquer), box.height() * 0.035));
    // The painted eye at the bow, that the ship may see her way.
    const qreal eye = std::max(0.8, box.height() * 0.035);
    p.setPen(Qt::NoPen);
    p.setBrush(tone(c.foam));
    p.drawEllipse(f.at(0.86, 0.67), eye * 1.4, eye);
    p.setBrush(tone(c.outline));
    p.drawEllipse(f.at(0.86, 0.67), eye * 0.55, eye * 0.55);
    foamLine(p, f, 0.12, 0.94, withAlpha(tone(c.foam), 220), line * 1.5);

    p.setPen(Qt::NoPen);
    p.setBrush(tone(c.outline));  // the black pennant of a pirate
    p.drawPolygon(QPolygonF{f.at(0.52, 0.0), f.at(0.4, 0.03), f.at(0.52, 0.06)});
    p.restore();
}

}  // namespace draw
