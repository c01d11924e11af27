#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The common hand of all pictures: one palette per appearance (ink and parchment by
// day, slate and brass by night) and the few motifs that recur: ships, sea, islands,
// parchment, the compass rose.
namespace draw {

struct Palette {
    QColor paper, paperShade, ink, outline, sepia, brass, brassLight;
    QColor sky, skyHigh, sea, seaDeep, foam, hills;
    QColor sail, sailShade, tanbark, lacquer, hull, jade, iron;
};
const Palette& palette(bool dark);

// What a painter needs to know beyond its size.
struct Look {
    bool dark = false;
    char form = ' ';        // saved-game tile: ' ' occupied, 'm' selected, 'h' empty
    const char* word = "";  // text of a mark
    bool rear = false;      // a ship farther off, hazed by the air
};

using Painter = void (*)(QPainter&, const QSizeF&, const Look&);

QColor mix(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(QColor color, int alpha);
QFont serif(qreal pixelSize, bool bold);

// A box in which motifs are laid out in unit coordinates, optionally mirrored so
// the same drawing can face either way.
struct Frame {
    QRectF box;
    bool flip = false;
    QPointF at(qreal x, qreal y) const;
};

// Ships sit with their waterline at 88% of the box height; haze 0 is near, 1 vanishes
// into the sky.
void clipper(QPainter& p, const QRectF& box, const Palette& c, bool facingRight, qreal haze = 0);
void junk(QPainter& p, const QRectF& box, const Palette& c, bool facingRight, qreal haze = 0);

void skyAndSea(QPainter& p, const QRectF& area, const Palette& c, qreal horizon);
void waveRows(QPainter& p, const QRectF& water, const QColor& color, qreal scale);
void island(QPainter& p, qreal baseY, qreal x0, qreal x1, qreal height, const QColor& color);
void parchment(QPainter& p, const QRectF& area, const Palette& c, qreal radius);
void compassRose(QPainter& p, const QPointF& centre, qreal radius, const Palette& c);
void fitText(QPainter& p, const QRectF& box, const QString& text, QFont font, const QColor& color);

}  // namespace draw
