// The emblems and the small marks: application icon, the saved-game document, the ruler's coin, the
// text-size letters, the report's close tag and the overload stamp.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "assets/draw/Painters.h"

namespace draw {

void appIcon(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = palette(false);
    const qreal s = size.width();
    const QPointF centre(s / 2, s / 2);
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight centre sits 0.15s up and left of the middle, so the brass catches light at the
    // top left, and the 0.7s radius reaches past the 0.47s rim so the darkest tone lands only at
    // the far edge.
    QRadialGradient rim(centre - QPointF(s * 0.15, s * 0.15), s * 0.7);
    rim.setColorAt(0, c.brassLight);
    rim.setColorAt(1, c.brass.darker(135));
    p.setPen(QPen(c.outline, s * 0.03));
    p.setBrush(rim);
    p.drawEllipse(centre, s * 0.47, s * 0.47);

    QPainterPath disc;
    disc.addEllipse(centre, s * 0.38, s * 0.38);
    // The save and restore bound the disc clip to the sea and ship; without the restore, the ring
    // drawn afterwards would be clipped to the disc as well.
    p.save();
    p.setClipPath(disc);
    skyAndSea(p, QRectF(0, 0, s, s), c, 0.66);
    // The clipper keeps its waterline at 88% of its box: 0.15s + 0.88 × 0.62s ≈ 0.70s, just under
    // the 0.66s horizon, so the hull sits in the sea. For s = 64 that puts the horizon at about 42
    // and the waterline at about 45.
    clipper(p, QRectF(s * 0.19, s * 0.15, s * 0.64, s * 0.62), c, true);
    p.restore();
    // The inner ring is stroked after the restore, so it covers the hard edge left by the clip.
    p.setPen(QPen(c.outline, s * 0.025));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, s * 0.38, s * 0.38);
}

void savedGameDocument(QPainter& p, const QSizeF& size, const Look& look) {
    const Palette& c = palette(false);
    const qreal s = size.width();
    p.setRenderHint(QPainter::Antialiasing);
    // A sheet of parchment with its top right corner folded down.
    const QRectF sheet(s * 0.16, s * 0.04, s * 0.68, s * 0.92);
    // The fold is cut from the top right corner of the sheet. For s = 48 the fold is 9.6 units;
    // the outline path skips that corner and the darker triangle fills it.
    const qreal fold = s * 0.2;
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
    paper.setColorAt(0, c.paper);
    paper.setColorAt(1, c.paperShade);
    // The pen never goes below one unit, so small sizes keep a visible outline.
    p.setPen(QPen(c.outline, std::max(1.0, s * 0.02)));
    p.setBrush(paper);
    p.drawPath(outline);
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    p.setBrush(c.paperShade.darker(110));
    p.drawPath(corner);
    // Lines of the ledger above the emblem, where the sheet is large enough for them.
    if (s >= 32) {
        p.setPen(QPen(c.sepia, std::max(1.0, s * 0.015)));
        for (int i = 0; i < 3; ++i) {
            const qreal y = sheet.top() + s * (0.14 + 0.08 * i);
            p.drawLine(QPointF(sheet.left() + s * 0.08, y),
                       QPointF(sheet.right() - fold - s * 0.04 * (i == 0), y));
        }
    }
    // The ship emblem of the program on the lower part of the sheet.
    p.save();
    const qreal emblem = s * 0.52;
    // appIcon draws from the origin and takes its scale from the width, so the translate places a
    // 0.52s square centred on the sheet, 0.06s above its foot.
    p.translate(sheet.center().x() - emblem / 2, sheet.bottom() - emblem - s * 0.06);
    appIcon(p, QSizeF(emblem, emblem), look);
    p.restore();
}

void rulerCoin(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = palette(false);
    p.setRenderHint(QPainter::Antialiasing);
    // The coin is drawn on a 32 × 32 grid. Width and height are scaled separately, so a size that
    // is not square stretches the coin.
    p.scale(size.width() / 32, size.height() / 32);
    QRadialGradient metal(QPointF(12, 11), 20);
    metal.setColorAt(0, QColor(0xE8, 0xB4, 0x6A));
    metal.setColorAt(1, QColor(0x7A, 0x4A, 0x1E));
    p.setPen(QPen(c.outline, 0.8));
    p.setBrush(metal);
    p.drawEllipse(QPointF(16, 16), 15.2, 15.2);
    const QColor dark(0x4A, 0x2A, 0x0E);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(dark, 170));
    // The 24 beads are set pi/12, that is 15 degrees, apart on a circle of radius 13.6 inside the
    // 15.2 rim.
    for (int i = 0; i < 24; ++i) {  // beaded rim
        const qreal a = i * std::numbers::pi / 12;
        p.drawEllipse(QPointF(16 + 13.6 * std::cos(a), 16 + 13.6 * std::sin(a)), 0.5, 0.5);
    }

    // The ruler in profile, looking left, crowned.
    QPainterPath head;
    head.moveTo(20.4, 21.6);
    head.cubicTo(23.6, 19.2, 23.8, 12.6, 19.6, 10.8);
    head.cubicTo(16.6, 9.4, 12.6, 10.2, 11.8, 13.4);
    head.lineTo(11.5, 15.3);
    head.lineTo(9.5, 18.4);
    head.lineTo(11.2, 19.0);
    head.lineTo(10.9, 19.9);
    head.lineTo(11.4, 20.4);
    head.lineTo(10.9, 20.9);
    head.cubicTo(10.8, 22.4, 11.6, 23.2, 13.0, 23.2);
    head.lineTo(14.2, 23.4);
    head.lineTo(14.6, 27.4);
    head.lineTo(22.6, 27.4);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawPath(head);
    p.setPen(QPen(dark, 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xF0, 0xC8, 0x6A));
    // The crown is drawn after the head, so its lower edge overlaps the top of the head.
    p.drawPolygon(QPolygonF{QPointF(11.6, 12.6), QPointF(12.0, 6.8), QPointF(14.2, 10.2),
                            QPointF(16.4, 5.6), QPointF(18.0, 9.6), QPointF(20.6, 6.4),
                            QPointF(20.8, 11.4)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xB4, 0x6A));
    p.drawEllipse(QPointF(12.9, 15.9), 0.7, 0.45);  // the eye
    p.setPen(QPen(QColor(0xC8, 0x92, 0x4C), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.6, 14.2), QPointF(19.4, 18.6));  // a lock of hair at the ear
}

namespace {

void letterTile(QPainter& p, const QSizeF& size, qreal letterSize) {
    const Palette& c = palette(false);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-unit inset keeps the one-unit sepia border inside the tile.
    const QRectF tile(0.5, 0.5, size.width() - 1, size.height() - 1);
    parchment(p, tile, c, 2.5);
    p.setPen(QPen(c.sepia, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tile, 2.5, 2.5);
    // The letter box is nudged down by half a unit.
    fitText(p, tile.adjusted(0, 0.5, 0, 0), QStringLiteral("A"), serif(letterSize, true), c.ink);
}

}  // namespace

void letterSmall(QPainter& p, const QSizeF& size, const Look&) {
    // The two letter tiles differ only in letter size, 8 against 13.
    letterTile(p, size, 8);
}
void letterBig(QPainter& p, const QSizeF& size, const Look&) {
    letterTile(p, size, 13);
}

void closeMark(QPainter& p, const QSizeF& size, const Look&) {
    const Palette& c = palette(false);
    p.setRenderHint(QPainter::Antialiasing);
    // The tag is drawn on a 14 × 19 grid, taller than wide for the pointed foot reaching y = 18.
    p.scale(size.width() / 14, size.height() / 19);
    QPainterPath tag;  // a lacquered tag hanging from the bar
    tag.moveTo(1, 3);
    tag.quadTo(1, 1, 3, 1);
    tag.lineTo(11, 1);
    tag.quadTo(13, 1, 13, 3);
    tag.lineTo(13, 14);
    tag.lineTo(7, 18);
    tag.lineTo(1, 14);
    tag.closeSubpath();
    QLinearGradient lacquer(0, 0, 14, 19);
    lacquer.setColorAt(0, c.lacquer.lighter(120));
    lacquer.setColorAt(1, c.lacquer.darker(130));
    p.setPen(QPen(c.outline, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(lacquer);
    p.drawPath(tag);
    p.setPen(QPen(c.brassLight, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(2.6, 12.6), QPointF(11.4, 12.6));
    p.setPen(QPen(c.foam, 1.7, Qt::SolidLine, Qt::RoundCap));
    // The two strokes cross at (7, 7) and form the X in the square part of the tag, above the
    // brass line at 12.6.
    p.drawLine(QPointF(4.2, 4.2), QPointF(9.8, 9.8));
    p.drawLine(QPointF(9.8, 4.2), QPointF(4.2, 9.8));
}

void overloadMark(QPainter& p, const QSizeF& size, const Look& look) {
    const Palette& c = palette(false);
    p.setRenderHint(QPainter::Antialiasing);
    // The one-unit inset keeps the 1.6-wide border within the size.
    const QRectF stamp(1, 1, size.width() - 2, size.height() - 2);
    p.setPen(QPen(c.lacquer, 1.6));
    p.setBrush(withAlpha(c.paper, 235));
    p.drawRoundedRect(stamp, 3, 3);
    p.setPen(QPen(c.lacquer, 0.6));
    p.setBrush(Qt::NoBrush);
    // The inner rule is set 2.4 units inside the outer border.
    p.drawRoundedRect(stamp.adjusted(2.4, 2.4, -2.4, -2.4), 1.5, 1.5);
    QFont font = serif(13, true);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    // The mark's text comes from look.word, read as UTF-8. It is fitted between 6-unit side
    // margins with the letter spacing widened to 108%.
    fitText(p, stamp.adjusted(6, 0, -6, 0), QString::fromUtf8(look.word), font, c.lacquer);
}

}  // namespace draw
